import QtQuick
import engine
import ui

// A page's tab. A label with four digits needs a wider one.
TapArea {
    id: tab

    property int page
    property bool checked

    width: page < 9 ? 324 : 437
    height: 140

    Plate {
        y: tab.checked || tab.pressed ? 12 : 0
        width: tab.width
        height: 124
        radius: 36
        line: 8
        drop: 12 - y
        color: tab.checked ? Theme.night : Theme.white

        Label {
            objectName: "Text"
            anchors.centerIn: parent
            size: tab.page > 10 ? 65 : 68
            color: tab.checked ? Theme.white : Theme.ink
        }
    }
}
