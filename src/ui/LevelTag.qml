import QtQuick

// "Lv." and a number, which code writes into the label named `textName`.
Plate {
    property alias textName: level.objectName

    width: row.width + 64
    height: 92
    radius: height / 2
    line: 7
    drop: 8
    color: Theme.gold

    Row {
        id: row
        anchors.centerIn: parent

        Label { text: "Lv." }
        Label { id: level }
    }
}
