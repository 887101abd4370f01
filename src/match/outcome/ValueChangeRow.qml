import QtQuick
import engine
import ui

// One value of a result card: its total on the left, its change on the right.
Item {
    id: row

    property string value
    property alias title: title.text
    // NumberPanel or PercentagePanel.
    property Component digits
    // 1 for a gain, -1 for a loss.
    property int direction: 0
    readonly property color tint: direction > 0 ? Theme.red : Theme.deepGreen

    objectName: "Panel_" + value
    width: 1180
    height: 210

    Slab { anchors.fill: parent; radius: 40; color: Theme.white }
    Picture {
        objectName: "Image"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        source: "Value/" + row.value.toLowerCase()
    }
    Label { id: title; objectName: "Text_TitleText"; x: 210; y: 22; size: 48; color: Theme.slate }
    Loader {
        id: total
        objectName: "Panel_" + row.value + "_Current"
        x: 210
        y: 88
        width: 410
        height: 100
        sourceComponent: row.digits

        Binding { target: total.item; property: "alignment"; value: Qt.AlignLeft }
    }
    Loader {
        id: change
        objectName: "Panel_" + row.value + "_Value"
        x: 740
        width: 406
        height: row.height
        visible: row.direction !== 0
        sourceComponent: row.digits

        Binding { target: change.item; property: "alignment"; value: Qt.AlignRight }
        Binding { target: change.item; property: "size"; value: 80 }
        Binding { target: change.item; property: "color"; value: row.tint }
    }
    Label {
        objectName: "Text_" + row.value + "Flat"
        anchors { right: change.right; verticalCenter: parent.verticalCenter }
        visible: row.direction === 0
        text: "持平"
        size: 72
        color: Theme.slate
    }
    Icon {
        objectName: "Image_" + row.value + "_UpOrDown"
        x: 626
        anchors.verticalCenter: parent.verticalCenter
        visible: row.direction !== 0
        name: row.direction > 0 ? "up" : "down"
        size: 108
        color: row.tint
    }
}
