import QtQuick
import engine
import ui

Scene {
    id: spot

    property color ground: Theme.gold

    Backdrop { color: spot.ground; centre: 0.5 }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: parent.height / 2 - 480
        color: Theme.night

        Rectangle { width: parent.width; height: Theme.line; color: Theme.ink }
    }

    Item {
        objectName: "Panel_Ad"
        anchors.centerIn: parent
        width: 1440
        height: 2560

        SpeechBubble {
            objectName: "Panel_Hook"
            x: 110; y: 390; width: 1220; height: 420
            tailAt: 0.28

            Label { objectName: "Text_Hook"; anchors { fill: parent; margins: 40 } size: 104 }
        }
        Picture {
            objectName: "Image_Spokesperson"
            x: 0; y: 900; width: 860; height: 860
            transformOrigin: Item.Bottom
        }
        Pressable {
            objectName: "Button_Product"
            x: 820; y: 1010; width: 560; height: 560
            radius: width / 2
            color: Theme.white
            visible: false

            Emoji { objectName: "Image_Product"; anchors.centerIn: parent; size: 360 }
            Tag { x: 250; y: -10; rotation: 12; size: Theme.large; color: Theme.red; text: "全島熱賣" }
        }
        Banner {
            objectName: "Text_Product"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1700
            size: 124
            visible: false
        }
        Label { objectName: "Text_Pitch"; x: 60; y: 2020; width: 1320; height: 160; size: Theme.title; color: Theme.gold }
        Label { objectName: "Text_SmallPrint"; x: 60; y: 2230; width: 1320; height: 160; color: Theme.white }
    }

    SafeFrame {
        Tag { x: Theme.margin; y: 72; size: Theme.body; color: Theme.ink; text: "工商時間" }
        Tag {
            objectName: "Text_Countdown"
            anchors { right: close.left; rightMargin: 32; verticalCenter: close.verticalCenter }
            size: Theme.large
            color: Theme.white
        }
        IconButton {
            id: close
            objectName: "Button_CloseAd"
            x: parent.width - width - Theme.margin
            y: 40
            icon: "close"
        }
        Bar { objectName: "Slider_Progress"; x: Theme.margin; y: 250; width: parent.width - 2 * x; height: 44 }
    }
}
