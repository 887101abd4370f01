import QtQuick
import engine
import ui

// Which rival gets the card; its view is AmazingCardGiftReceiver.
Scrim {
    component Rival: Pressable {
        property alias source: picture.source
        property alias name: label.text

        width: 580
        height: 860

        Picture { id: picture; x: 38; y: 38; width: 504; height: 648 }
        Label { id: label; y: 700; width: parent.width; height: 140; size: 80 }
    }

    objectName: "Panel_AmazingCardGift"
    visible: false
    dimness: 0

    Backdrop { kind: Pattern.Dots; color: Theme.night; accent: "#1A5068" }
    Item {
        // High enough that a double tap on the way back misses the card's buttons.
        anchors { centerIn: parent; verticalCenterOffset: -110 }
        width: 1220
        height: 2060

        Picture { x: 380; y: 20; width: 240; height: 344; rotation: -14; source: "Item/card_back" }
        Emoji { x: 510; y: 90; symbol: "🎁"; size: 320 }
        Banner { anchors.horizontalCenter: parent.horizontalCenter; y: 440; text: "這份大禮送給誰？" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 730
            spacing: 60

            Rival { objectName: "Button_AmazingCardGift_Competitor_0" }
            Rival { objectName: "Button_AmazingCardGift_Competitor_1" }
        }
        Label { y: 1680; width: parent.width; text: "驚奇卡的效果，不論好壞都算在對方頭上。"; size: 56; color: Theme.white }
        Button {
            objectName: "Button_AmazingCardGift_Back"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "再想想"
            icon: "back"
            color: Theme.paper
        }
    }
}
