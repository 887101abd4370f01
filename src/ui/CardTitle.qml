import QtQuick

// A banner across its parent's upper edge.
Banner {
    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
    size: 80
}
