import QtQuick
import ui

// "12 / 74" above a bar that is filled that far.
Item {
    property alias ownedName: owned.objectName
    property alias totalName: total.objectName

    height: 176
    baselineOffset: owned.baselineOffset

    Label { id: owned; anchors { right: slash.left; rightMargin: 14 } size: 80; color: Theme.deepRed }
    Label { id: slash; anchors { right: total.left; rightMargin: 14; baseline: owned.baseline } text: "/" }
    Label { id: total; anchors { right: parent.right; rightMargin: 10; baseline: owned.baseline } }
    Bar {
        anchors.bottom: parent.bottom
        width: parent.width
        value: Number(owned.text) / Math.max(1, Number(total.text))
    }
}
