import QtQuick
import engine

// A picture on a Stage, placed by its pivot in world units, y upwards. A Collider inside makes it tappable.
Picture {
    property real worldX: 0
    property real worldY: 0
    property point pivot: Qt.point(0.5, 0.5)

    x: parent.width / 2 + worldX * 256 - width * pivot.x
    y: parent.height / 2 - worldY * 256 - height * pivot.y
}
