import QtQuick
import engine
import ui

// The coloured window at the top of a popup. A figure stands on its sill.
Plate {
    id: showcase

    property alias figure: figure.source
    // The figure's middle, as a share of the width.
    property real figureAt: 0.5

    anchors.horizontalCenter: parent.horizontalCenter
    y: 150
    width: 1040
    height: 600
    drop: 0
    color: Theme.pale(Theme.sky, 0.3)

    Picture { x: 34; y: 34; width: 90; height: 90; source: "Particle/sparkle" }
    Picture { x: showcase.width - 104; y: 40; width: 64; height: 64; source: "Particle/sparkle" }
    Picture { x: showcase.width - 120; y: showcase.height - 120; width: 80; height: 80; source: "Particle/sparkle" }
    Picture {
        id: figure
        objectName: "Image_Figure"
        anchors { bottom: parent.bottom; bottomMargin: Theme.line }
        x: showcase.width * showcase.figureAt - width / 2
        width: showcase.height - 30
        height: width
    }
}
