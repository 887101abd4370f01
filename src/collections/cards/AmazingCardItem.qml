import QtQuick
import ui
import "../album"

// A card in the list.
AlbumCell {
    id: cell

    interactable: owned

    Icon { objectName: "Image_Locked"; x: 125; y: 100; size: 150; name: "lock"; color: Theme.slate }
    Item {
        objectName: "Panel_LevelLocked"
        y: 76
        height: 200
        width: cell.width

        Label { width: cell.width; size: 48; color: Theme.slate; text: "Lv." }
        Label { objectName: "Text_LevelLocked"; y: 42; width: cell.width; size: 104; color: Theme.slate }
    }
}
