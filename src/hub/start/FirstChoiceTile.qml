import QtQuick
import engine
import ui

// A line of a ballot paper: who stands, how strong they start, and the box for the mark.
Item {
    id: tile

    required property int candidate
    property alias motto: motto.text
    property color theme: Theme.mist

    component Strength: Row {
        property alias barName: bar.objectName
        property alias source: icon.source
        property alias color: bar.fillColor

        spacing: 6

        Picture { id: icon; width: 64; height: 64 }
        Bar { id: bar; anchors.verticalCenter: parent.verticalCenter; width: 150; height: 40; line: 6 }
    }

    objectName: "Tile_" + candidate
    width: 1300
    height: 232

    Item {
        objectName: "Panel_Anim"
        anchors.fill: parent

        Pressable {
            objectName: "Candidate"
            anchors.fill: parent

            Plate { width: 290; height: parent.height; drop: 0; color: Theme.pale(tile.theme, 0.45) }
            Picture {
                objectName: "BackgroundImage"
                anchors { bottom: parent.bottom; bottomMargin: Theme.line }
                x: 15
                width: 260
                height: 260
            }
            Label { id: name; objectName: "Text_Name"; x: 325; y: 18; size: 72 }
            Label {
                id: motto
                anchors { left: name.right; leftMargin: 24; baseline: name.baseline }
                size: Theme.small
                color: Theme.slate
            }
            Row {
                x: 320
                y: 134
                spacing: 22

                Strength { barName: "Slider_Supporter"; source: "Value/supporter"; color: Theme.red }
                Strength { barName: "Slider_Voterate"; source: "Value/voterate"; color: Theme.teal }
                Strength { barName: "Slider_Funds"; source: "Value/funds"; color: Theme.gold }
            }
            Inset {
                anchors { right: parent.right; rightMargin: 34; verticalCenter: parent.verticalCenter }
                width: 168
                height: 168
                radius: 24

                Picture {
                    objectName: "ImageSelect"
                    anchors.centerIn: parent
                    width: 170
                    height: 170
                    source: "Stamp/selected"
                }
            }
        }
    }
}
