import QtQuick
import ui

Popup {
    title: "這次怎麼選？"
    cardName: "Mode"
    closeName: "Button_ModeClose"
    cardHeight: 1400

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 54

        ChoiceRow {
            objectName: "Button_ModeSingle"
            color: Theme.deepRed
            symbol: "🗳️"
            text: "單機選戰"
            note: "掃街、答題，拚過兩位對手"

            Tag { objectName: "Text_SavedMatch"; x: parent.width - width - 36; y: -30; text: "還有一場沒選完" }
        }
        Item {
            width: online.width
            height: online.height

            ChoiceRow {
                id: online
                objectName: "Button_ModeOnline"
                color: Theme.teal
                symbol: "🌏"
                text: "線上對戰"
                note: "跟全島的玩家搶選票"
            }
            Tag {
                objectName: "Image_ModeOnlineMaintenance"
                x: parent.width - width - 36
                y: -30
                color: Theme.night
                text: "連上網路才能選"
            }
        }
        ChoiceRow {
            objectName: "Button_ModeOnlineWithFriend"
            color: Theme.blue
            symbol: "🤝"
            text: "好友對戰"
            note: "選完還是不是朋友，看你"
        }
    }
    Choices {
        Item {
            width: parent.width
            height: profile.height

            Button { id: profile; objectName: "Button_ModeProfile"; width: parent.width; color: Theme.white; icon: "pencil"; text: "個人資料" }
            Tag {
                objectName: "Text_ModeProfileOffline"
                x: parent.width - width - 36
                y: -30
                visible: !profile.interactable
                color: Theme.night
                text: "連上網路才能看"
            }
        }
    }
}
