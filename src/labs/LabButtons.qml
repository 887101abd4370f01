import QtQuick

Row {
    anchors { centerIn: parent; verticalCenterOffset: 640 }
    spacing: 40
}
