import QtQuick
import ui

// A popup's words, across its card.
Label {
    x: 70
    width: parent.width - 2 * x
    size: 60
}
