import QtQuick
import engine
import ui

Scrim {
    objectName: "LuckyWheel"
    visible: false
    dimness: 0

    Backdrop { color: Theme.night; accent: Theme.pale(color, 0.1); centre: 0.48 }
    Item {
        anchors.centerIn: parent
        width: 1440
        height: 2360

        Banner { anchors.horizontalCenter: parent.horizontalCenter; text: "幸運大轉盤"; size: Theme.huge }
        Label {
            y: 300
            width: parent.width
            text: "選後加碼！轉到多少，升級券就再送多少"
            size: 60
            color: Theme.white
        }
        Picture {
            id: rim
            anchors.horizontalCenter: parent.horizontalCenter
            y: 520
            source: "Wheel/rim"

            Item {
                objectName: "Image_RotationBody"
                anchors.fill: parent
                z: -1

                Picture {
                    objectName: "Image_Body"
                    anchors.centerIn: parent
                    source: "Wheel/disc"

                    // Clockwise from the top, each reading outwards from the hub.
                    Repeater {
                        model: ["Huge", "Small_0", "Middle_0", "Big_0", "Small_1", "Big_1", "Middle_1", "Big_2"]

                        Label {
                            required property int index
                            required property string modelData
                            readonly property real turn: index * Math.PI / 4

                            objectName: "Text_" + modelData
                            x: 550 + 315 * Math.sin(turn) - width / 2
                            y: 550 - 315 * Math.cos(turn) - height / 2
                            width: 250
                            height: 130
                            rotation: index * 45 - 90
                            size: Theme.title
                            wrapMode: Text.NoWrap
                        }
                    }
                }
            }
            Picture { objectName: "Image_CandidateIcon"; anchors.centerIn: parent; width: 256; height: 256 }
            Picture {
                objectName: "Image_Pointer"

                readonly property point pivot: Qt.point(0.5, 0.33)

                anchors.horizontalCenter: parent.horizontalCenter
                y: -90
                source: "Wheel/pointer"
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1790
            spacing: 14

            Label { text: "這次之後還有"; color: Theme.white }
            Label { objectName: "Text_Remainingtimes"; color: Theme.gold }
            Label { text: "次機會"; color: Theme.white }
        }
        MainButton {
            id: start
            objectName: "Button_StartADs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1910
            width: 1060
            icon: interactable ? "ad" : ""
            text: interactable ? "看廣告，轉一把" : ""
        }
        // The dimmed button is too faint to carry its own excuse.
        Tag {
            anchors.centerIn: start
            visible: !start.interactable
            textName: "Text_NoStart"
            text: !back.visible ? "好運轉起來！" : start.needsNetwork ? "連上網路才能看" : "廣告還在路上……"
            size: Theme.large
            color: Theme.night
        }
        Button {
            id: back
            objectName: "Button_Back"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            color: Theme.mist
            text: "我不貪心"
        }
        IconButton { objectName: "Button_Close"; x: 1240; icon: "close" }
        Plate {
            objectName: "Panel_GotTicket"
            anchors.centerIn: rim
            width: 1160
            height: 460
            visible: false
            color: Theme.gold

            Picture { objectName: "Image_GotTicket"; x: 60; y: 50; width: 360; height: 360 }
            Label { x: 440; y: 50; width: 660; text: "恭喜！加碼升級券"; size: 72 }
            Label {
                objectName: "Text_GotTicket"
                x: 440
                y: 140
                width: 660
                height: 280
                size: 190
                color: Theme.deepRed
                wrapMode: Text.NoWrap
            }
        }
    }
}
