import QtQuick
import engine
import ui

Popup {
    title: "每日獎勵"
    cardName: "Dailyrewards"
    closeName: "Button_DailyrewardsClose"
    cardHeight: 1520

    Showcase {
        figureAt: 0.29

        Picture { x: 570; y: 110; width: 430; height: 430; source: "Wheel/prize_2" }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 780
        spacing: 30

        Picture { anchors.verticalCenter: parent.verticalCenter; source: "Item/ticket" }
        Label { objectName: "Text_DailyrewardsTicketsCount"; size: Theme.huge; color: Theme.red }
    }
    Message { y: 990; size: Theme.body; text: "鄉親一早送來的升級券，還熱的！\n現在不收，他們就拿回去囉。" }
    Choices {
        MainButton { objectName: "Button_DailyrewardsGet"; text: "收下！" }
        Button { objectName: "Button_DailyrewardsWatchADs"; width: parent.width; visible: false; icon: "ad"; text: "看廣告加倍" }
    }
}
