import QtQuick
import ui

Label {
    width: parent.width
    horizontalAlignment: Text.AlignLeft
    fontSizeMode: Text.FixedSize
    font.bold: false
    lineHeight: 1.05
}
