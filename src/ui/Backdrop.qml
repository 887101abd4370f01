import QtQuick
import engine

// A screen's ground: a pattern, and if wanted bunting above and a skyline below.
Pattern {
    id: backdrop

    // A name in assets/sprites/Scenery.
    property string scenery
    // Where the bunting hangs from; none while negative.
    property real buntingY: -1

    anchors.fill: parent
    color: Theme.gold
    accent: Theme.pale(color, 0.28)

    Picture {
        anchors.bottom: parent.bottom
        source: backdrop.scenery ? "Scenery/" + backdrop.scenery : ""
    }
    Picture {
        y: backdrop.buntingY
        source: backdrop.buntingY >= 0 ? "Decor/bunting" : ""
    }
}
