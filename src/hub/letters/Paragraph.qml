import QtQuick
import ui

Label {
    width: parent.width
    horizontalAlignment: Text.AlignLeft
    font.bold: false
    lineHeight: 1.05
}
