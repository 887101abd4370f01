import QtQuick
import engine

// A plate with a tail. The tail's place runs along its edge from 0 to 1.
Plate {
    id: bubble

    property int tailEdge: Qt.BottomEdge
    property real tailAt: 0.5
    readonly property bool isSideways: tailEdge === Qt.LeftEdge || tailEdge === Qt.RightEdge

    color: Theme.white
    drop: tailEdge === Qt.BottomEdge ? 0 : Theme.drop

    Picture {
        x: (bubble.isSideways ? (bubble.tailEdge === Qt.RightEdge ? bubble.width : 0)
                              : bubble.width * bubble.tailAt) - width / 2
        y: (bubble.isSideways ? bubble.height * bubble.tailAt
                              : (bubble.tailEdge === Qt.BottomEdge ? bubble.height : 0)) - height / 2
        rotation: bubble.isSideways ? (bubble.tailEdge === Qt.LeftEdge ? 90 : -90)
                                    : (bubble.tailEdge === Qt.TopEdge ? 180 : 0)
        source: "Decor/tail"
        color: bubble.color
    }
}
