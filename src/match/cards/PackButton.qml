import QtQuick
import engine
import ui

// The card button of the main panel; its view is PackButton.
Pressable {
    objectName: "Button_AmazingCard"
    width: 320
    height: 370
    visible: false
    color: Theme.gold

    Halo {}
    Picture { x: 50; y: -40; width: 220; height: 293; rotation: -8; source: "Item/pack" }
    Label { y: 254; width: parent.width; text: "開卡包"; size: Theme.large }
    RedDot { objectName: "Text_AmazingCardCount"; size: Theme.body; height: 92 }
}
