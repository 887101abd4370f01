import QtQuick

// A world of Actors around the centre of its parent, seen through a camera.
Item {
    property real cameraSize: 5

    objectName: "Stage"
    anchors.fill: parent
    scale: 5 / cameraSize
}
