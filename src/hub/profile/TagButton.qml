import QtQuick
import engine
import ui

TapArea {
    id: button

    property bool selected: false
    property color clickColor

    width: Math.max(396, sizer.implicitWidth + 40)
    height: 120

    Label { id: sizer; objectName: "TextSize"; visible: false; size: 42 }
    Plate {
        objectName: "ImageBackground"
        anchors.fill: parent
        radius: height / 2
        drop: 0
        line: button.selected ? 0 : 6
        color: button.selected ? button.clickColor : button.pressed ? Theme.gold : Theme.white
    }
    Label {
        objectName: "TextDisplay"
        anchors.centerIn: parent
        size: sizer.size
        color: button.selected ? Theme.white : Theme.ink
    }
}
