import QtQuick
import engine
import ui

Popup {
    id: popup

    property int nextDay: 1

    component TicketDay: StreakDay {
        id: tile

        Picture { x: 24; y: 62; width: 200; height: 200; source: "Wheel/prize_" + (tile.day - 1) }
        Label { objectName: "Text_Day" + tile.day + "Reward"; y: 266; width: tile.width; size: Theme.large }
    }

    title: "連續簽到"
    cardName: "FiveDayrewards"
    closeName: "Button_FiveDayrewardsClose"
    cardHeight: 1640

    Message { y: 120; size: 48; text: "每 24 小時蓋一章，超過 48 小時沒來就重算" }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 270
        spacing: 24

        TicketDay { day: 1; nextDay: popup.nextDay }
        TicketDay { day: 2; nextDay: popup.nextDay }
        TicketDay { day: 3; nextDay: popup.nextDay }
        TicketDay { day: 4; nextDay: popup.nextDay }
    }
    StreakDay {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 740
        width: 1064
        height: 520
        day: 5
        nextDay: popup.nextDay

        Item {
            objectName: "Image_Day5Reward_UnlockCandidate"
            anchors.fill: parent

            Picture { objectName: "Image_Figure"; x: 30; y: 30; width: 480; height: 480 }
            Label { x: 520; y: 130; width: 500; size: 56; text: "解鎖隱藏候選人" }
            Label { objectName: "Text_Day5Candidate"; x: 520; y: 220; width: 500; size: Theme.huge; color: Theme.deepRed }
        }
        Item {
            objectName: "Image_Day5Reward_GetTicket"
            anchors.fill: parent

            Picture { x: 60; y: 50; width: 430; height: 430; source: "Wheel/prize_3" }
            Label { x: 520; y: 130; width: 500; size: 56; text: "全勤獎升級券" }
            Label { objectName: "Text_Day5Reward"; x: 520; y: 220; width: 500; size: Theme.huge; color: Theme.deepRed }
        }
    }
    Choices {
        MainButton { objectName: "Button_FiveDayrewardsGet"; text: "蓋章領獎！" }
        Plate {
            objectName: "Panel_RewardWaitingTime"
            width: parent.width
            height: 210
            drop: 0
            color: Theme.night

            Label { y: 18; width: parent.width; size: 44; color: Theme.white; text: "剛蓋過章，下一章還要等" }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 74
                spacing: 14

                Label { id: hours; objectName: "Text_RewardWaitingTime_HR"; size: 80; color: Theme.gold }
                Label { anchors.baseline: hours.baseline; color: Theme.white; text: "小時" }
                Label { objectName: "Text_RewardWaitingTime_Min"; size: 80; color: Theme.gold }
                Label { anchors.baseline: hours.baseline; color: Theme.white; text: "分" }
            }
        }
    }
}
