import QtQuick
import ui

Popup {
    id: popup

    property string candidateName

    title: "排行榜"
    cardName: "Leaderboard"
    closeName: "Button_LeaderboardClose"
    cardHeight: 1190

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        spacing: 54

        ChoiceRow {
            objectName: "Button_LeaderboardSingle"
            color: Theme.blue
            symbol: "🗳️"
            text: "單機勝場榜"
            note: "誰讓" + popup.candidateName + "當選最多次？"
        }
        ChoiceRow {
            objectName: "Button_LeaderboardOnline"
            color: Theme.teal
            symbol: "🌏"
            text: "線上勝場榜"
            note: "全島最強的" + popup.candidateName + "是誰？"
        }
        ChoiceRow {
            objectName: "Button_LeaderboardTheRichList"
            color: Theme.gold
            symbol: "💰"
            text: "富豪榜"
            note: "財產申報：誰的升級券最多？"
        }
    }
}
