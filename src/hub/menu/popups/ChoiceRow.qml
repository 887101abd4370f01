import QtQuick
import ui

// A wide button that says what it leads to.
Pressable {
    id: row

    property alias symbol: emoji.symbol
    property alias text: name.text
    property alias note: note.text

    width: 1040
    height: 270

    Plate {
        x: 36
        anchors.verticalCenter: parent.verticalCenter
        width: 200
        height: 200
        radius: 100
        line: 7
        drop: 0

        Emoji { id: emoji; anchors.centerIn: parent; size: 130 }
    }
    Label { id: name; x: 276; y: 36; size: 80; color: row.textColor }
    Label { id: note; x: 280; y: 160; size: 44; color: row.textColor }
}
