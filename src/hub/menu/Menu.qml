import QtQuick
import engine
import ui

Scene {
    Backdrop { centre: 0.42; buntingY: frame.y + 190 }

    SafeFrame {
        id: frame

        // What a tall screen has to spare goes into the gaps, and into the size of the posters.
        readonly property real spare: Math.max(0, height - 2560)

        IconButton {
            objectName: "Button_Setting"
            anchors { right: parent.right; rightMargin: Theme.margin }
            y: 30
            icon: "gear"
        }
        Banner {
            objectName: "Image_Title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 440 + frame.spare * 0.2
            width: 900
            height: 240
            size: 156
            rotation: -3
            text: "Tollivar"

            Tag {
                anchors { right: parent.right; rightMargin: -50; verticalCenter: parent.bottom }
                anchors.verticalCenterOffset: 14
                color: Theme.night
                text: "動物島大選"
            }
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1256 + frame.spare * 0.48

            MenuPoster { objectName: "GO_UnselectedCandidate_Left"; shift: -430 - frame.spare * 0.05; tilt: -9 }
            MenuPoster { objectName: "GO_UnselectedCandidate_Right"; shift: 430 + frame.spare * 0.05; tilt: 9 }
            MenuPoster { objectName: "GO_SelectedCandidate"; size: 720 + frame.spare * 0.12 }
        }

        MainButton {
            id: play
            objectName: "Btn_Play"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: tiles.top }
            anchors.bottomMargin: 110 + frame.spare * 0.12
            width: 800
            height: 230
            size: 104
            text: "開始競選"
        }
        MenuSticker {
            objectName: "Btn_DailyReward"
            x: 66
            anchors.verticalCenter: play.verticalCenter
            symbol: "🎁"
            text: "簽到"
        }
        MenuSticker {
            objectName: "Btn_Cheer"
            x: parent.width - width - 66
            anchors.verticalCenter: play.verticalCenter
            symbol: "📣"
            text: "應援"
        }

        Row {
            id: tiles
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 }
            spacing: 40

            MenuTile {
                objectName: "Btn_Upgrade"
                text: "升級"

                Picture { objectName: "Image_CandidatetsIcon"; x: 68; y: 24; width: 164; height: 164 }
                Emoji { x: 180; y: 100; size: 96; symbol: "💪" }
            }
            MenuTile {
                objectName: "Btn_Challenge"
                text: "挑戰"
                symbol: "🏆"

                Picture {
                    objectName: "Image_ChallengeFinished"
                    x: 50
                    y: 6
                    width: 200
                    height: 200
                    visible: false
                    source: "Stamp/done"
                }
            }
            MenuTile {
                objectName: "Btn_Collect"
                z: 1
                text: "收藏"
                symbol: "📚"

                RedDot { objectName: "Image_TotalTips"; textName: "Text"; size: 48; visible: false }
            }
            Item {
                objectName: "Panel_Bag"
                width: bag.width
                height: bag.height

                Item {
                    objectName: "BagItems"
                    anchors.fill: parent

                    BagItem { objectName: "Button_AmazingCard"; place: 0; symbol: "🎴"; text: "卡片" }
                    BagItem { objectName: "Button_Leaderboard"; place: 1; symbol: "🏅"; text: "排行榜" }
                    BagItem { objectName: "Button_Letter"; place: 2; symbol: "💌"; text: "信箱" }
                    BagItem { objectName: "Button_RootingForTips"; place: 3; symbol: "💡"; text: "應援須知" }
                    BagItem { objectName: "Button_Promotion"; place: 4; symbol: "📰"; text: "號外" }
                }
                MenuTile {
                    id: bag
                    objectName: "Btn_Bag"
                    text: "背包"

                    Picture { objectName: "Image_Bag"; x: 60; y: 16; width: 180; height: 180; source: "Item/bag_closed" }
                }
            }
        }
        Label { objectName: "Text_Loading"; visible: false; text: "題庫載入中…" }
    }

    Item { objectName: "SnowHard"; anchors.fill: parent; visible: false }
    Item { objectName: "Popups"; anchors.fill: parent }

    // Above the popups, so that a reward is seen to arrive.
    SafeFrame {
        Row {
            objectName: "Panel_TotalTicket"
            x: Theme.margin
            y: 45
            spacing: 24

            Counter { objectName: "Image_TotalTicket"; width: 460; textName: "Text_TotalTicket" }
            Counter { width: 330; source: "Item/pack"; textName: "Text_AmazingCardCount" }
            Counter { objectName: "Panel_EnergyJar_Full"; width: 300; source: "Item/energy"; text: "滿" }
            Counter { objectName: "Panel_EnergyJar"; width: 300; source: "Item/energy"; visible: false }
        }
    }
}
