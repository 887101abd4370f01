import QtQuick
import engine
import ui

Scene {
    Backdrop {
        id: ground

        kind: Pattern.Dots
        color: Theme.night
        accent: Theme.pale(color, 0.08)
        // Only where the card can stand clear of the shop signs.
        scenery: height >= 3150 ? "night_market" : ""
    }

    SafeFrame {
        Header { text: "特訓中心"; backName: "Btn_Back" }
        Counter {
            objectName: "Panel_TotalTicket"
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 55
            width: 400
            imageName: "Image_TotalTicket"
            textName: "Text_TotalTicket"
        }
        CandidateCard {
            objectName: "Panel_Character"
            // Over the scenery the card ends 400 above the bottom, where the shop signs begin.
            anchors { centerIn: parent; verticalCenterOffset: ground.scenery ? parent.height / 2 - 400 - height / 2 : 95 }
            height: Math.min(2500, parent.height - 340)
        }
    }

    Popup {
        objectName: "Panel_Upgraderewards"
        cardName: "Upgraderewards"
        closeName: "Button_UpgraderewardsClose"
        cardHeight: 1500
        title: "就差這麼一點！"

        Plate {
            x: 80
            y: 140
            width: parent.width - 160
            height: 540
            drop: 0
            color: Theme.pale(Theme.sky, 0.4)

            Picture {
                objectName: "Image_Pleading"
                anchors { bottom: parent.bottom; bottomMargin: Theme.line }
                x: 20
                width: 520
                height: 520
            }
            SpeechBubble {
                x: 570
                y: 110
                width: 430
                height: 280
                tailEdge: Qt.LeftEdge

                Label { anchors.centerIn: parent; text: "拜託拜託，\n再讓我升一級\n就好！" }
            }
        }
        Label { y: 720; width: parent.width; text: "看一段廣告，不夠的升級券由贊助商補齊" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 830
            spacing: 30

            Picture { anchors.verticalCenter: parent.verticalCenter; source: "Item/ticket" }
            Label { objectName: "Text_UpgraderewardsTicketsCount"; size: Theme.huge; color: Theme.deepRed }
        }
        MainButton {
            objectName: "Button_UpgraderewardsWatchADs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1090
            width: 940
            icon: "ad"
            text: interactable ? "看廣告補齊" : adWaitText
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1370
            spacing: 10

            Label { size: 44; text: "每 12 小時 5 次機會，這次之後還有" }
            Tally { textName: "Text_UpgraderewardsRemainingTimes"; size: 44; unit: "次" }
        }
    }
}
