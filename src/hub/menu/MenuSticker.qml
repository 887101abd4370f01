import QtQuick
import ui

// A round button with its name on a ribbon.
Pressable {
    property alias text: ribbon.text
    property alias symbol: emoji.symbol

    width: 200
    height: width
    radius: width / 2
    color: Theme.white

    Emoji { id: emoji; anchors.horizontalCenter: parent.horizontalCenter; y: 30; size: 116 }
    Tag { id: ribbon; anchors.horizontalCenter: parent.horizontalCenter; y: 152; size: 46; color: Theme.night }
}
