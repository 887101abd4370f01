import QtQuick
import ui

Pressable {
    id: box

    required property int index
    property bool isBig: false

    objectName: "Panel_Ans_" + index
    width: parent.width
    height: isBig ? 220 : 170
    radius: 85

    Tag {
        x: 30
        anchors.verticalCenter: parent.verticalCenter
        width: 112
        height: 112
        drop: 0
        size: Theme.large
        text: "ABC"[box.index]
        color: [Theme.red, Theme.teal, Theme.blue][box.index]
    }
    Label {
        objectName: "Text_Ans_" + box.index
        anchors { fill: parent; leftMargin: 172; rightMargin: 50; topMargin: 12; bottomMargin: 16 }
        size: box.isBig ? 60 : 68
        horizontalAlignment: Text.AlignLeft
        balanced: true
    }
}
