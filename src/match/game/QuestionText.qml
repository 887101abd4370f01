import QtQuick
import ui

// As high as the whole question, however little of it has been typed.
Item {
    property alias size: whole.size

    height: whole.height

    Label { id: whole; objectName: "Text_Quiz_Size"; width: parent.width; size: 60; visible: false }
    Label { objectName: "Text_Quiz_Real"; width: parent.width; size: whole.size; horizontalAlignment: Text.AlignLeft }
}
