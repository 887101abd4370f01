import QtQuick
import engine
import ui

Scene {
    id: scene

    property int candidate: 0
    property bool hasDeadline: false
    property bool hasFailed: false
    // The second period never ends, so this is the only way left to the history.
    readonly property bool isHistoryBtnEnable: true

    Backdrop { color: "#F0746A"; accent: Theme.pale(color, 0.16); centre: 0.45 }

    // Whenever there is no ranking to show, the candidate speaks from the crowd.
    Item {
        anchors.fill: parent
        visible: !ranking.visible

        Picture {
            id: speaker
            anchors.horizontalCenter: parent.horizontalCenter
            y: crowd.y - 640 - (parent.height - 2560) / 8
            width: crowd.y + 320 - y
            height: width
            source: "Candidate/" + (scene.hasFailed ? "lose_" : "cheer_") + scene.candidate
        }
        Picture {
            id: crowd
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: ground.height - 170 }
            source: "Stage/crowd_1"
        }
        SpeechBubble {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: speaker.top; bottomMargin: 30 }
            width: 1240
            height: 560

            Label {
                objectName: "Text_Msg"
                anchors { fill: parent; topMargin: 310 }
                size: 80
                text: scene.hasFailed ? "應援團塞車了，傷腦筋!" : "應援團集合中，請稍候…"

                Picture {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
                    source: scene.hasFailed ? "Status/offline" : "Status/busy"
                }
            }
            Label {
                id: closed
                objectName: "Text_CountdownMessage"
                y: 50
                width: parent.width
                visible: false
                size: Theme.large
                text: "應援團養嗓中，距離下次集合還有"
            }
            Label {
                objectName: "Text_CountdownTime"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                width: 1140
                height: 200
                visible: closed.visible
                wrapMode: Text.NoWrap
                size: Theme.huge
                color: Theme.deepRed
            }
            Label {
                y: 370
                width: parent.width
                visible: closed.visible
                size: 46
                color: Theme.slate
                text: "到時候每答一題都能幫我衝人氣，\n前三名開局就有加成！"
            }
        }
    }
    Rectangle {
        id: ground
        anchors { top: frame.bottom; topMargin: -290; bottom: parent.bottom }
        width: parent.width
        color: Theme.night
    }

    SafeFrame {
        id: frame

        Header { text: "應援大會"; color: Theme.gold; backName: "Btn_Back" }
        IconButton { objectName: "Btn_Tips"; x: parent.width - width - Theme.margin; y: 40; icon: "help" }
        CheerTimeLeft {
            objectName: "Panel_CountdownMain"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 240
            suffix: "Main"
        }
        ScrollView {
            id: ranking
            objectName: "Panel_Main"
            anchors { fill: parent; topMargin: scene.hasDeadline ? 370 : 250; bottomMargin: 290 }
            contentHeight: cards.height + 94

            Column {
                id: cards
                objectName: "Panel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                spacing: 46

                Repeater {
                    model: 15

                    BounsCardItem {
                        required property int index
                        place: index
                    }
                }
            }
        }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 290

            Label {
                anchors.centerIn: parent
                visible: ranking.visible && !offer.visible
                color: Theme.paper
                text: "去選戰幫忙衝人氣！\n答題 +1 點，當選 +3 點"
            }
            CheerTile { objectName: "Btn_Leaderboard"; x: Theme.margin; icon: "trophy"; text: "鐵粉榜" }
            CheerTile {
                objectName: "Btn_History"
                x: closed.visible ? (parent.width - width) / 2 : parent.width - width - Theme.margin
                isMain: closed.visible
                icon: "list"
                text: isMain ? "看歷屆戰績" : "戰績"
            }
            MainButton {
                id: offer
                objectName: "Btn_RootingForLove"
                anchors { centerIn: parent; verticalCenterOffset: -8 }
                width: 680
                height: 176
                size: 72
                icon: "heart"
                text: "應援 +30"
            }
        }
    }

    Popup {
        objectName: "Panel_RootingForLove"
        title: "愛的應援"
        cardName: "RootingForLove"
        closeName: "Button_RootingForLoveClose"
        cardHeight: 1480

        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 140
            width: 1040
            height: 720
            drop: 0
            color: Theme.pale(Theme.red, 0.7)

            Picture {
                objectName: "Image_CandidateIcon_RootingForLove"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.line }
                width: 690
                height: 690
            }
            Picture { x: 30; y: 50; rotation: -12; source: "Item/cheer" }
            Tag { x: 770; y: 70; rotation: 8; size: Theme.title; text: "+30" }
        }
        Label { objectName: "Text_RootingForLoveDesc"; x: 50; y: 900; width: 1100; height: 120; size: 60 }
        Label {
            y: 1030
            width: parent.width
            size: 46
            color: Theme.slate
            text: "看一段廣告就好，每 12 小時能喊一次"
        }
        MainButton {
            objectName: "Button_RootingForLoveWatchADs"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1170
            icon: "ad"
            text: interactable ? "看廣告應援" : adWaitText
        }
    }
    CheerTips { hasDeadline: scene.hasDeadline }
}
