import QtQuick
import engine
import ui

Scene {
    Popup {
        objectName: "Panel_Share"
        title: "分享"
        closable: false
        cardHeight: 2040

        Plate {
            x: 80; y: 140; width: 1040; height: 980
            drop: 0
            color: Theme.pale(Theme.teal, 0.6)

            Picture { objectName: "Image_Shared"; anchors { fill: parent; margins: 44; bottomMargin: 70 } }
        }
        Tag { objectName: "Text_ShareText"; anchors.horizontalCenter: parent.horizontalCenter; y: 1076; size: Theme.body }
        Label { objectName: "Text_ShareStatus"; x: 80; y: 1210; width: 1040; height: 210; size: Theme.large }
        Inset {
            x: 80; y: 1470; width: 1040; height: 250

            Tag { objectName: "Text_PathTitle"; x: 40; y: -34; drop: 0; color: Theme.teal }
            Label {
                objectName: "Text_SharePath"
                anchors { fill: parent; margins: 30; topMargin: 40 }
                size: Theme.small
                color: Theme.slate
            }
        }
        MainButton {
            objectName: "Button_CloseShare"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1770
            height: 180
            text: "好喔！"
        }
    }
}
