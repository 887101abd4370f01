import QtQuick
import engine
import ui

// Tells a new match how many packs it has; its view is PackIntro.
Scrim {
    objectName: "Panel_AmazingCardInto"
    visible: false
    dimness: 0.88

    Item {
        objectName: "AmazingCardInto"
        anchors.centerIn: parent
        width: 1280
        height: 1900

        Item {
            objectName: "Image_Card"
            width: parent.width
            height: 1200

            Picture { anchors.centerIn: pack; width: 1300; height: 1300; source: "Decor/burst"; color: Theme.gold; opacity: 0.3 }
            Picture { x: 190; y: 400; width: 420; height: 602; rotation: -18; source: "Item/card_back" }
            Picture { x: 670; y: 400; width: 420; height: 602; rotation: 18; source: "Item/card_back" }
            Picture { id: pack; x: 340; y: 290; width: 600; height: 800; source: "Item/pack" }
            Tag { objectName: "Text_AmazingCardIntoCount"; x: 820; y: 940; size: 112; line: Theme.line }
            Banner { anchors.horizontalCenter: parent.horizontalCenter; text: "祕密武器送到！" }
        }
        Label {
            objectName: "Text_AmazingCardIntoCountDesc"
            y: 1240
            width: parent.width
            height: 360
            text: "這場選戰你有 {0} 個卡包。\n每過完一天，就能開一包：\n好牌自己用，爛牌送對手！"
            size: 72
            color: Theme.white
        }
        MainButton {
            objectName: "Button_AmazingCardIntoClose"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "先收進口袋"
        }
    }
}
