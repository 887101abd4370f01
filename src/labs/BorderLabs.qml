import QtQuick
import engine
import ui

LabScene {
    title: "BorderLabs"
    about: "左邊距、圖片、間距和文字，加起來有多寬？"

    Rectangle { anchors.fill: row; color: Theme.gold }
    Row {
        id: row
        objectName: "GO"
        anchors.centerIn: parent
        leftPadding: 40
        spacing: 24

        Picture { objectName: "Image"; source: "Item/ticket" }
        Label { objectName: "Text"; height: 160; size: 100; text: "升級券" }
    }
    LabButtons {
        Button { objectName: "Button_Test"; text: "量寬度" }
    }
}
