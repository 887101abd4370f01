import QtQuick
import engine
import ui

Item {
    property alias source: picture.source
    property alias title: title.text
    property alias text: detail.text

    width: 1200
    height: 240

    Plate {
        anchors.verticalCenter: parent.verticalCenter
        width: 210
        height: 210
        radius: 105
        line: 8
        drop: 0
        color: Theme.white

        Picture { id: picture; anchors.centerIn: parent; width: 140; height: 140 }
    }
    Label { id: title; x: 250; size: Theme.large }
    Label { id: detail; x: 250; y: 92; width: 950; size: 48; color: Theme.slate; horizontalAlignment: Text.AlignLeft }
}
