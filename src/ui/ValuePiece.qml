import QtQuick

// Digits or a unit word in a ValueRow; the smaller unit stands on the digits' baseline.
Label {
    required property ValueRow of
    property bool isUnit: false

    y: (of.size - size) * 1.1
    size: isUnit ? Math.max(Theme.small, of.size * 0.8) : of.size
    color: of.color
}
