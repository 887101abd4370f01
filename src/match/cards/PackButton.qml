import QtQuick
import engine
import ui

// The card button of the main panel; its view is PackButton.
Pressable {
    objectName: "Button_AmazingCard"
    width: 270
    height: 320
    visible: false
    color: Theme.gold

    Picture { x: 45; y: -26; width: 180; height: 240; rotation: -8; source: "Item/pack" }
    Label { y: 218; width: parent.width; text: "開卡包"; size: 56 }
    RedDot { objectName: "Text_AmazingCardCount"; size: Theme.body; height: 92 }
}
