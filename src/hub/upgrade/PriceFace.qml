import QtQuick
import ui

// What the upgrade button says, at rest ("Up") or pressed ("Down").
Item {
    id: face

    required property string side
    property color color

    anchors.fill: parent

    Row {
        x: 90
        anchors.verticalCenter: parent.verticalCenter

        Label { size: Theme.title; color: face.color; text: "升到 Lv." }
        Label { objectName: "Text_Upgrade_Level_" + face.side; size: Theme.title; color: face.color }
    }
    Counter {
        anchors { right: parent.right; rightMargin: 44; verticalCenter: parent.verticalCenter }
        width: 420
        drop: 0
        textName: "Text_UpgradePrice_" + face.side
    }
}
