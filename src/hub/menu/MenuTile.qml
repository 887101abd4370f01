import QtQuick
import ui

// A square button with a picture above its name.
Pressable {
    id: tile

    property alias text: label.text
    property alias symbol: emoji.symbol

    width: 300
    height: 300

    Emoji { id: emoji; anchors.horizontalCenter: parent.horizontalCenter; y: 32; size: 150 }
    Label { id: label; y: 188; width: parent.width; size: 60; color: tile.textColor }
}
