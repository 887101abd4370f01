import QtQuick
import ui

// One captioned box of a result scene's numbers. What is put inside stands in a row.
Plate {
    id: tile

    default property alias content: row.data
    property alias caption: caption.text
    property alias captionName: caption.objectName
    property alias captionColor: caption.color

    height: 250
    color: Theme.white

    Tag {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        size: 48
    }
    Row {
        id: row
        anchors { centerIn: parent; verticalCenterOffset: 14 }
        height: 150
        spacing: 12
        scale: Math.min(1, (tile.width - 80) / width)
    }
}
