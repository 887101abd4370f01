import QtQuick
import engine
import ui

Scene {
    id: scene

    property int candidate: 0
    readonly property string status: mark.visible ? mark.source : ""
    readonly property bool isBagEmpty: remaining.text === "0" && chosen.text === "0"

    function remark(): string {
        if (status === "Status/busy") return "打包中，\n讓我再看一眼…"
        if (status === "Status/success") return "捐出去了！\n口袋輕，形象重。"
        if (status === "Status/failure") return "存檔失敗，沒捐成，\n卡包都還在。"
        return isBagEmpty ? "背包空空的，\n打場選戰再來吧！" : "卡包多到背不動？\n捐給里民同樂吧！"
    }

    function pose(): string {
        if (status === "Status/success") return "win_"
        return status === "Status/failure" ? "lose_" : "portrait_"
    }

    Backdrop { kind: Pattern.Dots; color: "#9ADFC9"; scenery: "town" }

    SafeFrame {
        Header { text: "捐出卡包"; color: Theme.teal }
        Item {
            objectName: "Panel_AmazingCardEditItem"
            anchors { centerIn: parent; verticalCenterOffset: -40 }
            width: 1280
            height: 1880

            Picture {
                anchors { bottom: card.top; bottomMargin: -Theme.line }
                width: 620
                height: 620
                source: "Candidate/" + scene.pose() + scene.candidate
            }
            SpeechBubble {
                x: 660
                y: 110
                width: 620
                height: 300
                tailEdge: Qt.LeftEdge

                Label { objectName: "Text_Remark"; anchors.fill: parent; size: 56; text: scene.remark() }
            }
            Plate {
                id: card
                y: 600
                width: parent.width
                height: 1280
                radius: 64

                Picture { x: 200; y: 90; rotation: -8; source: "Item/pack" }
                Label { x: 600; y: 110; width: 560; size: Theme.large; text: "背包還剩" }
                Label {
                    id: remaining
                    objectName: "Text_AmazingCardTotalCount"
                    x: 600
                    y: 190
                    width: 560
                    height: 280
                    wrapMode: Text.NoWrap
                    size: 190
                }
                Label { y: 560; width: parent.width; size: Theme.large; text: "要捐出幾包？" }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 690
                    spacing: 48

                    IconButton { objectName: "Button_AmazingCardLess"; width: 220; color: Theme.gold; icon: "minus" }
                    Plate {
                        width: 460
                        height: 230
                        drop: 0
                        color: Theme.white

                        Label {
                            id: chosen
                            objectName: "Text_AmazingCardAddValue"
                            anchors.fill: parent
                            wrapMode: Text.NoWrap
                            size: Theme.huge
                            color: Theme.deepRed
                        }
                    }
                    IconButton { objectName: "Button_AmazingCardAdd"; width: 220; color: Theme.gold; icon: "plus" }
                }
                Plate {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1000
                    width: 1140
                    height: 210
                    line: 0
                    drop: 0
                    color: Theme.pale(Theme.red, 0.82)

                    Label {
                        objectName: "Text_Warning"
                        anchors.fill: parent
                        text: "捐出的卡包會永遠消失，\n拿不回來，也不會換到任何獎勵。"
                    }
                }
                Picture { id: mark; objectName: "Image_Status"; x: 1010; y: -130; visible: false }
            }
        }
        MainButton {
            objectName: "Button_Update"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 80 }
            icon: "gift"
            text: "確定捐出"
        }
    }
}
