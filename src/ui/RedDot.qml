import QtQuick

// The "new" mark on its parent's upper right corner, with a count when it has a text.
Tag {
    x: parent.width - width / 2 - 16
    y: 16 - height / 2
    height: text ? 76 : 52
    color: Theme.deepRed
    drop: 0
}
