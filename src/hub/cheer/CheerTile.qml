import QtQuick
import ui

// A button at the foot of the cheer screen: a small tile, or the wide main button when it stands alone.
Pressable {
    id: tile

    property alias icon: symbol.name
    property alias text: label.text
    property bool isMain: false

    y: 36
    width: isMain ? 860 : 230
    height: 200
    radius: isMain ? height / 2 : Theme.radius
    color: isMain ? Theme.red : Theme.paper

    Grid {
        anchors.centerIn: parent
        columns: tile.isMain ? 2 : 1
        columnSpacing: 20
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Icon { id: symbol; size: 96; color: tile.textColor }
        Label { id: label; size: tile.isMain ? Theme.title : 44; color: tile.textColor }
    }
}
