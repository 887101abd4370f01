import QtQuick
import ui

LabScene {
    id: scene

    title: "resolutionLabs"
    about: "這個視窗的畫布有多高？"

    Plate {
        objectName: "PanelTest"
        anchors.centerIn: parent
        width: 900
        height: 400

        Label { anchors.centerIn: parent; size: Theme.title; text: scene.width + " × " + Math.round(scene.height) }
    }
}
