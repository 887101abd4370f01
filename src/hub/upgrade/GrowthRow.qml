import QtQuick
import engine
import ui

// One of a candidate's values, and beside it what the next level adds.
Inset {
    id: row

    property alias source: icon.source
    property alias title: title.text
    required property ValueRow value
    required property ValueRow gain

    width: parent.width
    height: 134
    radius: 36

    Picture { id: icon; x: 22; anchors.verticalCenter: parent.verticalCenter; width: 100; height: 100 }
    Label { id: title; x: 134; anchors.verticalCenter: parent.verticalCenter; size: 48; color: Theme.slate }
    Item { x: 300; width: row.gain.visible ? 510 : 860; height: parent.height; children: [row.value] }
    Icon {
        x: 850
        anchors.verticalCenter: parent.verticalCenter
        visible: row.gain.visible
        name: "plus"
        size: 42
        color: Theme.deepRed
    }
    Item { x: 902; width: 276; height: parent.height; children: [row.gain] }
}
