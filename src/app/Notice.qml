import QtQuick
import engine
import ui

Scene {
    Popup {
        objectName: "Panel_Notice"
        cardHeight: 1080
        closable: false

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 140; source: "Status/failure" }
        Label { objectName: "Text_Message"; x: 90; y: 400; width: parent.width - 180; height: 380 }
        Button { objectName: "Button_OK"; anchors.horizontalCenter: parent.horizontalCenter; y: 820; text: "知道了" }
    }
}
