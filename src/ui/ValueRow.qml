import QtQuick

// Lays out the pieces of a number in one line, and shrinks them together when they are wider than the item.
Item {
    id: value

    default property alias pieces: row.data
    property int size: Theme.large
    property color color: Theme.ink
    property int alignment: Qt.AlignHCenter

    implicitWidth: row.width
    implicitHeight: size * 1.45

    Row {
        id: row
        readonly property real spare: value.width - width * scale

        x: value.alignment === Qt.AlignLeft ? 0 : value.alignment === Qt.AlignRight ? spare : spare / 2
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Left
        scale: width > value.width ? value.width / width : 1
    }
}
