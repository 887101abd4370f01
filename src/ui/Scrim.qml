import QtQuick
import engine

// Dims its parent and keeps input from what lies below.
TapArea {
    property alias dimness: shade.opacity

    anchors.fill: parent
    interactable: false
    modal: true

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.ink
        opacity: 0.84
    }
}
