import QtQuick
import engine
import ui

Popup {
    component Tip: Row {
        property alias symbol: emoji.symbol
        property alias text: label.text

        spacing: 30

        Emoji { id: emoji; size: 100 }
        Label { id: label; anchors.verticalCenter: parent.verticalCenter }
    }

    title: "應援須知"
    cardName: "RootingForTips"
    closeName: "Button_RootingForTipsClose"
    cardHeight: 1580

    Showcase {
        figureAt: 0.32

        Picture { x: 630; y: 140; width: 330; height: 330; source: "Item/cheer" }
    }
    Column {
        x: 90
        y: 810
        spacing: 36

        Tip { symbol: "🎤"; text: "應援期間每答一題，就累積應援點數" }
        Tip { symbol: "📊"; text: "全島玩家的點數，決定候選人的名次" }
        Tip { symbol: "🔥"; text: "前幾名的候選人，一開選就有加成" }
    }
    Choices {
        MainButton { objectName: "Button_RootingFor"; text: interactable ? "前往應援" : "需要網路" }
    }
}
