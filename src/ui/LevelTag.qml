import QtQuick

// "Lv." and a number that code fills.
Plate {
    id: tag

    property alias textName: number.objectName
    property int size: Theme.large

    width: row.width + size * 0.8
    height: size * 1.65
    radius: height / 2
    line: 7
    drop: 0
    color: Theme.gold

    Row {
        id: row
        anchors.centerIn: parent

        Label { anchors.baseline: number.baseline; size: Math.max(Theme.small, tag.size * 0.6); text: "Lv." }
        Label { id: number; size: tag.size }
    }
}
