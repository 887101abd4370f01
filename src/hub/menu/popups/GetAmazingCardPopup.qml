import QtQuick
import engine
import ui

Popup {
    component Pack: Picture {
        anchors.centerIn: parent
        width: 360
        height: 480
        source: "Item/pack"
    }

    title: "卡包來了！"
    cardName: "GetAmazingCard"
    closeName: "Button_GetAmazingCardClose"
    cardHeight: 1640

    Showcase {
        color: Theme.gold

        Pack { objectName: "Image_AmazingCardSingle"; rotation: -6 }
        Item {
            objectName: "Image_AmazingCardDouble"
            anchors.fill: parent

            Pack { anchors.horizontalCenterOffset: -160; rotation: -12 }
            Pack { anchors.horizontalCenterOffset: 160; rotation: 12 }
        }
    }
    Message { objectName: "Text_GetAmazingCard"; y: 790; size: Theme.large }
    Message { y: 1000; size: Theme.small; color: Theme.slate; text: "選戰中可以拆開來用，現在不收就沒囉" }
    Choices {
        MainButton { objectName: "Button_GetAmazingCardGet"; text: "收下！" }
        Button {
            objectName: "Button_GetAmazingCardrWatchADs"
            width: parent.width
            icon: "ad"
            text: interactable ? "看廣告，拿雙倍" : adWaitText
        }
    }
}
