import QtQuick
import ui

// The square picture that the with-friend screen saves.
Scene {
    Backdrop { buntingY: 0; centre: 0.6 }
    Item {
        objectName: "Panel_Detail_ScreenCapture"
        anchors.fill: parent

        Banner { anchors.horizontalCenter: parent.horizontalCenter; y: 190; size: Theme.huge; text: "下戰帖！" }
        Friends { anchors.horizontalCenter: parent.horizontalCenter; y: 480 }
        Plate {
            x: 40
            y: 1000
            width: parent.width - 80
            height: 210

            Label { objectName: "Text_VSID_ScreenCapture"; anchors.fill: parent; size: 72; text: "來 Tollivar 跟我選一場！" }
        }
    }
}
