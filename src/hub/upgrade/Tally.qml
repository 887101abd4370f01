import QtQuick
import ui

// A number that code fills, and its unit.
Row {
    id: tally

    property alias textName: number.objectName
    property alias unit: unit.text
    property int size: Theme.small
    property color color: Theme.ink

    spacing: 6

    Label { id: number; size: tally.size; color: tally.color }
    Label { id: unit; size: tally.size; color: tally.color }
}
