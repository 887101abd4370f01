import QtQuick

// The buttons at the foot of a popup.
Column {
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 84 }
    width: 860
    spacing: 52
}
