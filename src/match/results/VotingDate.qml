import QtQuick
import engine
import ui

Scene {
    Backdrop { color: Theme.sky; accent: Theme.pale(color, 0.5); buntingY: frame.y }
    SafeFrame {
        id: frame

        Item {
            id: street
            y: (parent.height + 200) / 2
            width: parent.width

            Picture { anchors.bottom: parent.top; source: "Scenery/mountains" }
            Rectangle { y: -10; width: parent.width; height: 10; color: Theme.ink }
            Rectangle { width: parent.width; height: 2400; color: "#F2D9A4" }
            Item {
                objectName: "Sprite_Votingdate"
                x: parent.width / 2

                Picture { x: -width / 2; y: 40 - height; width: 1180; height: 998; source: "Voting/station" }
                Banner {
                    x: -width / 2
                    y: Math.min(-1210, -street.y * 0.78)
                    text: "今天投票日！"
                    size: Theme.huge
                }
            }
            Repeater {
                model: 5

                Picture {
                    required property int index

                    objectName: "Sprite_Character_" + index
                    x: index === 0 ? -10 : 340 + index * 196
                    y: index % 2 === 0 ? -250 : -300
                    z: index % 2 === 0 ? 1 : 0
                    width: 320
                    height: 480
                    source: "Voting/character_" + index
                }
            }
            Picture { x: 270; y: -50; width: 280; height: 280; source: "Voting/box" }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: (street.y + 230 + done.y - height) / 2
            spacing: 60

            Plate {
                width: 1300
                height: 230
                color: Theme.night

                Label { x: 70; height: parent.height; text: "全島投票率"; size: 76; color: Theme.white }
                Label {
                    objectName: "Text_VoteRate"
                    x: 540
                    width: 700
                    height: parent.height
                    text: "00.00%"
                    size: 150
                    color: Theme.gold
                }
            }
            Plate {
                width: 1300
                height: 250

                Tag { x: 40; y: -36; text: "選務小提醒"; color: Theme.teal }
                Picture { objectName: "Image_Tips"; x: 80; y: 60; width: 150; height: 150 }
                Label {
                    objectName: "Text_Tips"
                    anchors { fill: parent; margins: 30; leftMargin: 310 }
                    size: 56
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
        Label { anchors.centerIn: done; visible: !done.visible; text: "鄉親排隊投票中……"; size: Theme.large }
        MainButton {
            id: done
            objectName: "Button_Done"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            text: "開票囉！"
        }
    }
}
