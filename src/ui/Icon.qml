import QtQuick
import engine

// An interface symbol from assets/sprites/Icon, tinted by `color`.
Picture {
    property string name
    property real size: 84

    width: size
    height: size
    source: name ? "Icon/" + name : ""
    color: Theme.ink
}
