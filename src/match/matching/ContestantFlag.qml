import QtQuick
import engine
import ui

// One contestant, as a roadside campaign flag.
Item {
    id: flag

    // "Me", "0" or "1": it goes into the name of every part.
    required property string who
    readonly property string text: "Text_Competitor" + who
    readonly property bool isPlayer: who === "Me"

    objectName: "Object_Competitor" + who
    width: 436
    height: 1270

    Item {
        objectName: "Panel_Anim"
        anchors.fill: parent

        Plate {
            id: cloth
            objectName: "Image_Competitor" + flag.who + "Background"
            anchors.fill: parent
            radius: 28

            Slab { x: 24; y: 200; width: 388; height: 388; radius: 194; color: Theme.pale(cloth.color, 0.55) }
            Label {
                objectName: flag.text + "_Candidate"
                y: 66
                width: parent.width
                size: 76
                color: Theme.textOn(cloth.color)
            }
            Item {
                x: Theme.line
                y: 160
                width: parent.width - 2 * Theme.line
                height: 500
                clip: true

                Picture { objectName: "Image_Competitor" + flag.who; anchors.centerIn: parent; width: 500; height: 500 }
            }
        }
        Plate {
            y: 650
            width: parent.width
            height: parent.height - y
            radius: 28
            drop: 0

            Label { objectName: flag.text + "_Nickname"; x: 24; y: 66; width: 388; height: 170; size: 58 }
            Hashtag { objectName: flag.text + "_AreaTag"; y: 256; color: Theme.pale(Theme.teal, 0.5) }
            Hashtag { objectName: flag.text + "_AgeTag"; y: 346; color: Theme.pale(Theme.gold, 0.3) }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 444

                Tally { name: flag.text + "Wins"; unit: "勝"; color: Theme.deepRed }
                Tally { name: flag.text + "Lose"; unit: "敗"; color: Theme.deepGreen }
            }
        }
        LevelTag { size: 56; anchors.horizontalCenter: parent.horizontalCenter; y: 612; textName: flag.text + "_Level" }
        Tag {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
            size: Theme.body
            color: flag.isPlayer ? Theme.gold : Theme.white
            text: flag.isPlayer ? "你的陣營" : "對手"
        }
    }

    component Hashtag: Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        drop: 0
        line: 5
    }
    component Tally: Column {
        id: tally

        property alias name: count.objectName
        property alias unit: unit.text
        property color color

        Label { id: count; width: 190; height: 92; size: Theme.large; color: tally.color; wrapMode: Text.NoWrap }
        Label { id: unit; width: 190; size: Theme.small; color: tally.color }
    }
}
