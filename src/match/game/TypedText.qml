import QtQuick
import ui

// A text that is typed out. It takes the room of the whole text, however little of that is shown.
Item {
    property alias size: whole.size
    property alias wholeText: whole.text
    property alias wholeName: whole.objectName
    property alias typedName: typed.objectName
    readonly property alias textWidth: whole.contentWidth

    height: whole.height

    Label {
        id: whole
        objectName: "Text_Quiz_Size"
        width: parent.width
        visible: false
        size: 60
        horizontalAlignment: Text.AlignLeft
        balanced: true
    }
    Label {
        id: typed
        objectName: "Text_Quiz_Real"
        width: whole.width - whole.rightPadding
        size: whole.size
        horizontalAlignment: Text.AlignLeft
    }
}
