import QtQuick
import engine
import ui

Scene {
    id: scene

    property int candidate: 0

    component Versus: Picture {
        y: 400
        source: "Decor/versus"
    }
    // The player's candidate behind a notice board.
    component Notice: Item {
        id: notice

        default property alias content: board.data
        property string figure

        anchors.horizontalCenter: parent.horizontalCenter
        y: 380
        width: 1200
        height: 1500

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 900; height: 900; source: notice.figure }
        Plate { id: board; y: 890; width: parent.width; height: 560 }
    }

    Backdrop { color: Theme.blue; accent: Theme.pale(color, 0.14); scenery: "night_market"; buntingY: 0 }

    SafeFrame {
        Item {
            anchors.centerIn: parent
            width: parent.width
            height: 2400

            Banner { objectName: "Image_Title"; anchors.horizontalCenter: parent.horizontalCenter; y: 130; size: 104; text: "線上對戰" }

            Notice {
                objectName: "Image_Matching"
                figure: "Candidate/cheer_" + scene.candidate

                Icon { x: 170; y: 110; size: 150; name: "search" }
                Label { id: searching; x: 350; y: 112; size: 96; text: "尋找對手中" }
                Label { objectName: "Text_MatchingLoading"; anchors { left: searching.right; top: searching.top } size: 96 }
                Label { y: 320; width: parent.width; color: Theme.slate; text: "宣傳車已經開出去了，\n看看今晚誰敢來踢館！" }
            }
            Notice {
                objectName: "Image_MatchingFailure"
                figure: "Candidate/lose_" + scene.candidate

                Picture { x: 170; y: 70; width: 220; height: 220; source: "Status/offline" }
                Label { x: 430; y: 112; size: 96; text: "找不到對手" }
                Label { y: 320; width: parent.width; color: Theme.slate; text: "可能是網路不通，或是還沒人登記參選。\n先回總部喝杯茶，晚點再來吧！" }
            }
            Item {
                objectName: "Panel_Info"
                y: 480
                width: parent.width
                height: 1560

                ContestantFlag { who: "Me"; x: 34 }
                ContestantFlag { who: "0"; x: 502 }
                ContestantFlag { who: "1"; x: 970 }
                Versus { objectName: "Object_VS0"; x: 486 - width / 2 }
                Versus { objectName: "Object_VS1"; x: 954 - width / 2 }
                Plate {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 1360
                    width: record.width + 130
                    height: 140
                    radius: height / 2
                    color: Theme.night

                    Row {
                        id: record
                        anchors.centerIn: parent
                        spacing: 18

                        Label { color: Theme.white; text: "你的線上戰績　" }
                        Label { objectName: "Text_CompetitorMe_Online_Wins"; color: Theme.gold }
                        Label { color: Theme.white; text: "勝" }
                        Label { objectName: "Text_CompetitorMe_Online_Lose"; color: Theme.gold }
                        Label { color: Theme.white; text: "敗" }
                    }
                }
            }
            MainButton { objectName: "Button_StartGame"; anchors.horizontalCenter: parent.horizontalCenter; y: 2100; text: "開始拚場！" }
            MainButton { objectName: "Button_Back"; anchors.horizontalCenter: parent.horizontalCenter; y: 2000; icon: "back"; text: "回總部" }
        }
    }
}
