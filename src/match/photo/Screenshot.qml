import QtQuick
import engine
import ui

// The shutter and the photo it takes; its view is ScreenshotReceiver.
Item {
    objectName: "Screenshot"
    anchors.fill: parent
    visible: false

    SafeFrame {
        objectName: "Panel_Shutter"

        IconButton {
            objectName: "Button_Shutter"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 130 }
            width: 260
            icon: "camera"
            color: Theme.red

            Halo {}
            Tag { anchors.horizontalCenter: parent.horizontalCenter; y: 240; text: "拍張照"; size: 48; color: Theme.white }
        }
    }
    Scrim {
        objectName: "Panel_Photo"
        visible: false
        dimness: 0.9

        Plate {
            id: frame
            objectName: "Image_PhotoOuter"
            anchors { centerIn: parent; verticalCenterOffset: -70 }
            rotation: -2
            radius: 24
            color: Theme.white
            detail: 0.72

            Picture { objectName: "Image_Photo"; anchors.centerIn: parent; detail: frame.detail }
            CardTitle {
                text: "明天的頭版！"
                size: 112
            }
        }
        // The frame as it is seen, scaled.
        Item {
            anchors.centerIn: frame
            width: frame.width * frame.detail
            height: frame.height * frame.detail

            IconButton { objectName: "Button_ClosePhoto"; x: parent.width - 110; y: -70; width: 130; icon: "close" }
            MainButton {
                objectName: "Button_Share"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 70 }
                text: "分享"
                icon: "share"
            }
        }
    }
    Rectangle { objectName: "Image_Flash"; anchors.fill: parent; visible: false; color: Theme.white }
}
