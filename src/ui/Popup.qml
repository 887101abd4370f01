import QtQuick

// A hidden dialog over its parent: a card with a title and a close button. What is put inside goes on the card, whose
// top 130 units belong to the title. Code opens it with PopupEntrance.
Scrim {
    default property alias content: inside.data
    property alias title: banner.text
    property alias titleColor: banner.color
    property alias cardName: card.objectName
    property alias cardWidth: card.width
    property alias cardHeight: card.height
    property alias color: card.color
    property alias closeName: close.objectName
    property alias closable: close.visible

    visible: false

    Plate {
        id: card
        objectName: "Card"
        anchors.centerIn: parent
        width: 1200
        height: 1200
        radius: 64

        Item {
            id: inside
            anchors.fill: parent
        }
        CardTitle { id: banner; objectName: "Text_Title"; visible: text !== "" }
        IconButton {
            id: close
            objectName: "Button_Close"
            x: parent.width - 110
            y: -60
            icon: "close"
        }
    }
}
