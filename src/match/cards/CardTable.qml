import QtQuick
import engine
import ui

// The card in hand; its view is CardTable.
Scrim {
    id: table

    property int stars: 1
    property bool canGift: true

    objectName: "Panel_AmazingCardUsed"
    visible: false
    dimness: 0

    Backdrop { color: Theme.night; accent: "#1A5068"; centre: 0.5 }
    Picture {
        objectName: "Image_Glow"
        anchors.centerIn: parent
        width: 1900
        height: 1900
        source: "Decor/burst"
        // The rarer the card, the warmer the light that leaks from its pack.
        color: table.stars === 3 ? Theme.gold : table.stars === 2 ? Theme.sky : Theme.teal
        opacity: 0.6
    }
    Item { objectName: "Panel_Confetti"; anchors.fill: parent }
    AmazingCardFace { id: face; anchors.centerIn: parent }
    Banner {
        objectName: "Text_Headline"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: face.top; bottomMargin: 80 }
        text: table.stars === 3 ? "三星！出大事了！" : table.stars === 2 ? "二星！有點東西！" : "新卡到手！"
        color: table.stars === 3 ? Theme.gold : Theme.red
    }
    Item {
        objectName: "Image_CardPackage"
        anchors.centerIn: parent
        width: 840
        height: 1120

        // The pack below its seam; the strip above it is the flap.
        Item {
            anchors { fill: parent; topMargin: 160 }
            clip: true

            Picture { y: -160; width: 840; height: 1120; source: "Item/pack" }
        }
        Picture {
            objectName: "Image_CardPackageOpening"
            y: -90
            width: 840
            height: 185
            transformOrigin: Item.BottomRight
            source: "Item/pack_flap"
        }
    }
    Item {
        objectName: "Image_Candidate_Icon"
        anchors { left: face.left; right: face.right; bottom: face.top; bottomMargin: 50 }
        height: 270

        Picture { objectName: "Image_Icon"; width: 270; height: 270 }
        SpeechBubble {
            x: 330
            y: 30
            width: parent.width - x
            height: 200
            tailEdge: Qt.LeftEdge

            Label { anchors.fill: parent; text: "一點心意，不准不收！"; size: Theme.large }
        }
    }
    Item {
        anchors { horizontalCenter: parent.horizontalCenter; top: face.bottom; topMargin: 90 }
        width: table.canGift ? 1340 : 900
        height: 200

        Button { objectName: "Button_Trash"; width: 410; height: 200; text: "丟掉"; icon: "trash"; color: Theme.paper }
        MainButton { objectName: "Button_Use"; x: 440; width: 460; height: 200; text: "使用" }
        Button { objectName: "Button_Gift"; x: 930; width: 410; height: 200; text: "送對手"; icon: "gift"; color: Theme.sky }
        MainButton { objectName: "Button_GetGift"; anchors.centerIn: parent; text: "只好收下" }
    }
}
