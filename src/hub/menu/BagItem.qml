import QtQuick
import ui

// Something that comes out of the bag, to its place in the pile above it.
Pressable {
    id: item

    required property int place
    property alias text: label.text
    property alias symbol: emoji.symbol

    x: parent.width - width
    y: -230 - place * 200
    width: 440
    height: 164
    radius: height / 2
    color: Theme.teal

    Emoji { id: emoji; x: 40; anchors.verticalCenter: parent.verticalCenter; size: 100 }
    Label { id: label; anchors { fill: parent; leftMargin: 140; rightMargin: 36 } size: 56; color: item.textColor }
}
