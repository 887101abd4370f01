import QtQuick
import engine

TapArea {
    id: toggle

    property bool checked: false

    width: 240
    height: 130

    Plate {
        anchors.fill: parent
        radius: height / 2
        drop: 0
        color: toggle.checked ? Theme.teal : Theme.mist
    }
    Plate {
        x: toggle.checked ? toggle.width - width : 0
        width: toggle.height
        height: width
        radius: width / 2
        drop: 0
        color: toggle.pressed ? Theme.gold : Theme.white

        Icon {
            anchors.centerIn: parent
            size: 64
            name: toggle.checked ? "check" : "close"
        }
    }
}
