import QtQuick
import engine
import ui

// A badge or a card in its list.
Pressable {
    id: cell

    property bool owned
    property color ownedColor: Theme.white

    width: 400
    height: 500
    radius: 40
    color: owned ? ownedColor : Theme.mist

    Picture { objectName: "Image_Icon"; x: 50; y: 28; width: 300; height: 300 }
    Stars { anchors.horizontalCenter: parent.horizontalCenter; y: 320; size: 72 }
    Label {
        objectName: "Text_Title"
        x: 16; y: 392; width: 368; height: 90
        size: 48
        color: cell.owned ? Theme.textOn(cell.ownedColor) : Theme.ink
    }
    NewMark {}
}
