import QtQuick
import engine

// Filled from the left to `value`, 0 to 1.
Plate {
    id: bar

    property real value: 0
    property alias fillColor: fill.color
    property alias fillName: fill.objectName

    height: 56
    radius: height / 2
    line: 7
    drop: 0
    color: Theme.white

    Item {
        x: bar.line
        y: bar.line
        width: fill.width * Math.max(0, Math.min(1, bar.value))
        height: fill.height
        clip: true

        Slab {
            id: fill
            width: bar.width - 2 * bar.line
            height: bar.height - 2 * bar.line
            radius: height / 2
            color: Theme.red
        }
    }
}
