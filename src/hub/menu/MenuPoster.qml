import QtQuick
import engine
import ui

// A candidate's campaign poster, centred on its parent or pushed aside and tilted.
Item {
    id: poster

    property real size: 560
    property real shift: 0
    property real tilt: 0
    readonly property bool isPlayed: shift === 0

    x: shift - width / 2
    y: (isPlayed ? 0 : 50) - height / 2
    width: size
    height: size * 900 / 660

    Item {
        anchors.fill: parent
        rotation: poster.tilt

        // A turned picture has a jagged edge; the smooth one of this plate shows instead.
        Plate { anchors { fill: parent; margins: -6 } radius: poster.size * 0.085; color: Theme.ink }
        Picture { objectName: "Image_Poster"; anchors.fill: parent }
        Plate {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 62 }
            width: parent.width - 130
            height: 136
            radius: 36
            drop: 12
            color: Theme.white
            visible: poster.isPlayed

            Label { objectName: "Text_Name"; anchors.fill: parent; size: 80 }
        }
        Plate {
            objectName: "Panel_Level"
            x: poster.isPlayed ? -36 : poster.shift < 0 ? 90 : parent.width - width - 90
            y: -36
            width: level.size * 4.3
            height: level.size * 1.8
            radius: height / 2
            drop: 10
            color: poster.isPlayed ? Theme.gold : Theme.white

            Row {
                anchors.centerIn: parent

                Label { size: level.size; text: "Lv." }
                Label { id: level; objectName: "Text_Level"; size: poster.isPlayed ? Theme.large : 44 }
            }
        }
    }
}
