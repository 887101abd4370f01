import QtQuick
import engine
import ui

// The ground of a shared picture, signed with the game's name at its foot.
Scene {
    property alias color: ground.color
    property alias buntingY: ground.buntingY

    Backdrop { id: ground; centre: 0.36 }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 130
        color: Theme.ink

        Picture { x: 36; y: 17; width: 96; height: 96; source: "App/icon" }
        Label { x: 152; height: parent.height; size: Theme.large; color: Theme.white; text: "Tollivar" }
        Label {
            anchors { right: parent.right; rightMargin: 40 }
            height: parent.height
            color: Theme.gold
            text: "#2024Tollivar"
        }
    }
}
