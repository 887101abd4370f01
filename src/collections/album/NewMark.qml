import QtQuick
import ui

// A cell's red dot. It has no text, which makes it cheaper than a RedDot.
Plate {
    objectName: "Image_Tips"
    x: parent.width - 46
    y: -14
    width: 60
    height: 60
    line: 7
    drop: 0
    color: Theme.red
}
