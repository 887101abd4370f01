import QtQuick
import ui

// A tear-off calendar with the days that are left.
Plate {
    width: 250
    height: 280
    radius: 36
    rotation: -3
    color: Theme.white

    Plate {
        width: parent.width
        height: 92
        radius: 36
        drop: 0
        color: Theme.deepRed

        Label { anchors.centerIn: parent; text: "投票倒數"; size: 44; color: Theme.white }
    }
    Label { objectName: "Text_Days"; x: 30; y: 66; width: 130; size: 156; color: Theme.deepRed; wrapMode: Text.NoWrap }
    Label { x: 158; y: 174; text: "天" }
}
