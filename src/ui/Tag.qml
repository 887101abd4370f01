import QtQuick

// A small pill as wide as its text: a level, a hashtag, a count.
Plate {
    id: tag

    property alias text: label.text
    property alias size: label.size
    property alias textName: label.objectName

    width: Math.max(height, label.implicitWidth + size)
    height: size * 1.7
    color: Theme.gold
    line: 7
    drop: 8
    radius: height / 2

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.small
        color: Theme.textOn(tag.color)
    }
}
