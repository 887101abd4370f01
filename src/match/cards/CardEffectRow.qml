import QtQuick
import engine
import ui

// What a card may do to one value, and how likely that is.
Item {
    id: row

    property string value
    property alias title: title.text
    readonly property color tint: effect.arrows > 0 ? Theme.deepRed : effect.arrows < 0 ? Theme.deepGreen : Theme.slate

    width: 920
    height: 132

    Picture {
        anchors.verticalCenter: parent.verticalCenter
        width: 104
        height: 104
        source: "Value/" + row.value.toLowerCase()
    }
    Label { id: title; x: 124; anchors.verticalCenter: parent.verticalCenter }
    Label {
        objectName: "Text_" + row.value + "_AddValue"
        x: 326
        anchors.verticalCenter: parent.verticalCenter
        size: 56
        color: row.tint
    }
    Row {
        id: effect

        // One for a small effect and two for a large one; negative for a loss.
        property int arrows: 0
        readonly property string symbol: arrows > 0 ? "up" : "down"

        objectName: "Image_" + row.value
        x: 558
        anchors.verticalCenter: parent.verticalCenter
        spacing: -10

        Icon { visible: effect.arrows !== 0; name: effect.symbol; size: 68; color: row.tint }
        Icon { visible: Math.abs(effect.arrows) > 1; name: effect.symbol; size: 68; color: row.tint }
    }
    Slab {
        objectName: "Panel_" + row.value + "_Probability"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 210
        height: 92
        radius: 46
        color: Theme.ink

        Row {
            anchors.centerIn: parent

            Label { objectName: "Text_" + row.value + "_Probability"; color: Theme.white }
            Label { text: "%"; color: Theme.white }
        }
    }
}
