import QtQuick
import ui

// Lies over a locked candidate's tile and says what opens it.
Item {
    property alias icon: symbol.name
    property alias hint: hint.text
    property alias hintName: hint.objectName
    property alias tagName: tag.objectName
    property alias color: pill.color

    anchors.fill: parent

    Inset {
        id: pill

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        width: 384
        height: 84
        radius: height / 2

        Row {
            anchors.centerIn: parent
            spacing: 10

            Icon { id: symbol; anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 54 }
            Label { id: hint; size: 44 }
        }
    }
    Label { id: tag; anchors { bottom: parent.bottom; bottomMargin: 14 } width: parent.width; size: Theme.small }
}
