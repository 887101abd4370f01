import QtQuick
import engine
import ui

// A view of the current challenge: its goal, how far the player has come, and its reward.
Plate {
    id: card

    required property bool isMet
    // A ChallengeRewardType.
    property int rewardType: 0
    property string rewardCaption
    property real share: 0
    readonly property string rewardName: ["UpgradeCoupon", "Power", "Card"][rewardType] + (isMet ? "_Get" : "_Info") + "_Reward"

    objectName: isMet ? "Challenge_Get" : "Challenge_Info"
    anchors.centerIn: parent
    width: 1200
    radius: 64

    CardTitle {
        color: card.isMet ? Theme.red : Theme.blue
        text: card.isMet ? "挑戰成功！" : "挑戰"
    }
    IconButton { objectName: "Button_ChallengeClose"; x: parent.width - 110; y: -60; icon: "close" }
    Showcase {
        height: 560
        color: card.isMet ? Theme.gold : Theme.pale(Theme.sky, 0.3)

        Picture { objectName: "Image_Icon"; anchors.centerIn: parent; anchors.verticalCenterOffset: -10 }
        Tag {
            objectName: "Text_Step"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            color: Theme.white
        }
    }
    Message { objectName: "Text_Title"; y: 760; size: Theme.title; color: Theme.deepRed }
    Message { objectName: "Text_Description"; y: 890; height: 130; size: Theme.body; wrapMode: Text.NoWrap }
    Bar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1050
        width: 900
        height: 100
        color: Theme.night
        fillColor: card.isMet ? Theme.blue : Theme.deepRed
        value: card.isMet ? 1 : feat.visible ? 0 : card.share

        Label { objectName: "Text_Progress"; anchors.centerIn: parent; size: 56 }
        Row {
            id: feat
            objectName: "Image_Progress"
            anchors.centerIn: parent
            spacing: 16

            Icon { anchors.verticalCenter: parent.verticalCenter; size: 60; color: Theme.white; name: card.isMet ? "check" : "star" }
            Label { size: 48; color: Theme.white; text: card.isMet ? "做到了！" : "做到一次就過關" }
        }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1196
        spacing: 24

        Picture {
            objectName: "Image_" + card.rewardName
            width: 200
            height: 170
            source: ["Item/ticket", "Item/energy", "Item/pack"][card.rewardType]
        }
        Label {
            objectName: card.isMet ? "Text_Get_Reward_Value" : "Text_" + card.rewardName
            anchors.verticalCenter: parent.verticalCenter
            size: 100
            text: card.rewardCaption
        }
    }
}
