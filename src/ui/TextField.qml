import QtQuick

Plate {
    id: field

    property alias text: input.text
    property alias maximumLength: input.maximumLength
    property alias inputMethodHints: input.inputMethodHints
    property alias size: hint.size
    property alias placeholder: hint.text

    signal edited
    signal finished

    height: 170
    drop: 0
    color: Theme.white
    lineColor: input.activeFocus ? Theme.red : Theme.ink

    Label {
        id: hint
        objectName: "Placeholder"
        anchors.fill: input
        visible: input.text === "" && !input.activeFocus
        color: Theme.slate
    }
    TextInput {
        id: input
        anchors { fill: parent; leftMargin: 36; rightMargin: 36 }
        clip: true
        color: Theme.ink
        font: hint.font
        selectByMouse: true
        selectionColor: Theme.teal
        horizontalAlignment: TextInput.AlignHCenter
        verticalAlignment: TextInput.AlignVCenter
        onTextEdited: field.edited()
        onEditingFinished: field.finished()
    }
}
