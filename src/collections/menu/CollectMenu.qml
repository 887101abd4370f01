import QtQuick
import engine
import ui

Scene {
    id: scene

    property int candidate

    Backdrop { color: "#F28C4B"; accent: Theme.pale(color, 0.18); centre: 0.14; scenery: "temple" }

    SafeFrame {
        Item {
            anchors.centerIn: parent
            width: parent.width
            height: 2500

            Picture { x: 880; y: 120; width: 520; height: 520; source: "Candidate/win_" + scene.candidate }
            SpeechBubble {
                x: 70; y: 290; width: 780; height: 240
                tailEdge: Qt.RightEdge

                Label { anchors.centerIn: parent; size: 56; text: "走過必留下痕跡，\n說過必留下紀錄！" }
            }
            Column {
                objectName: "Panel_Main"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 620
                spacing: 46

                CollectTile {
                    kind: "Quiz"; ownedWord: "Answered"
                    title: "問題"; motto: "你開過的支票，這裡都有存根"
                    source: "Collection/quiz"; tone: Theme.sky
                }
                CollectTile {
                    kind: "Event"; ownedWord: "Answered"
                    title: "事件"; motto: "那些發言人不想再提的日子"
                    source: "Collection/event"; tone: Theme.night
                }
                CollectTile {
                    kind: "Badge"
                    title: "徽章"; motto: "政績不一定有，獎牌一定要有"
                    source: "Item/medal_1"; tone: Theme.teal
                }
                CollectTile {
                    kind: "AmazingCard"
                    title: "驚奇卡"; motto: "壓箱寶的絕招，和一些爛招"
                    source: "Item/pack"; tone: Theme.gold
                }
            }
            Button {
                objectName: "Button_CleanRedDot"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2330
                icon: "check"
                text: "紅點全部已讀"
            }
        }
        Header { text: "收藏"; backName: "Btn_Back" }
    }
    Popup {
        objectName: "Panel_CleanRedDot"
        title: "全部已讀？"
        cardName: "CleanRedDot"
        closeName: "Button_CloseCleanRedDot"
        cardHeight: 1140

        Picture { x: 400; y: 140; width: 400; height: 400; source: "Stamp/done" }
        Label { x: 60; y: 560; width: 1080; height: 240; size: 56; text: "公文看不完，就一次蓋章！\n紅點會全部清掉，收藏一樣都不會少。" }
        MainButton {
            objectName: "Button_SubmitCleanRedDot"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 850
            text: "蓋下去！"
        }
    }
}
