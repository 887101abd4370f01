import QtQuick

// A headline on a tilted board.
Plate {
    id: banner

    property alias text: label.text
    property alias size: label.size

    width: label.implicitWidth + size * 1.6
    height: size * 1.95
    color: Theme.red
    radius: 40
    rotation: -2

    Label {
        id: label
        anchors.centerIn: parent
        size: Theme.title
        color: Theme.textOn(banner.color)
    }
}
