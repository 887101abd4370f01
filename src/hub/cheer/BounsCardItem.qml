import QtQuick
import engine
import ui

// One place of the ranking. The first three are larger and carry their bonus.
Item {
    id: card

    // From 0.
    property int place
    property bool isPlayed: false
    readonly property bool hasBonus: place < 3

    objectName: "BounsCardItem_" + place
    width: 1330
    height: hasBonus ? 400 : 240

    Plate {
        objectName: "Panel_Anim"
        anchors.fill: parent
        color: card.hasBonus ? ["#FFE28F", "#E6EEF2", "#FAD2B0"][card.place] : Theme.paper

        Picture {
            x: 16
            anchors.verticalCenter: icon.verticalCenter
            width: 150
            height: 150
            source: card.hasBonus ? "Item/medal_" + (card.place + 1) : ""

            Label { anchors.centerIn: parent; visible: !card.hasBonus; size: 72; text: card.place + 1 }
        }
        Picture {
            id: icon
            objectName: "Image_CandidateIcon"
            x: 166
            y: 24
            width: card.hasBonus ? 220 : 190
            height: width
        }
        Label {
            id: name
            objectName: "Text_Name"
            anchors { left: icon.right; leftMargin: 28 }
            y: card.hasBonus ? 36 : 16
            size: card.hasBonus ? 72 : 56
        }
        Row {
            anchors { left: name.left; top: name.bottom; topMargin: card.hasBonus ? 10 : -4 }
            spacing: 12

            Label { size: Theme.small; color: Theme.slate; text: "你貢獻了" }
            Label { objectName: "Text_YourAidPoint"; size: Theme.small }
            Label { size: Theme.small; color: Theme.slate; text: "點" }
        }
        Label {
            objectName: "Text_TotalAidPoint"
            anchors { right: unit.left; rightMargin: 10; verticalCenter: name.verticalCenter }
            width: 400
            height: 140
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.NoWrap
            size: card.hasBonus ? 96 : 72
            color: Theme.deepRed
        }
        Label { id: unit; x: 1244; y: name.y + (card.hasBonus ? 36 : 18); size: 44; text: "點" }
        Label {
            objectName: "Text_UnBouns"
            anchors.left: name.left
            y: 152
            visible: !card.hasBonus
            size: 44
        }
        Loader { x: 40; y: 258; source: card.hasBonus ? "CheerBonuses.qml" : "" }
        Tag { x: 24; y: -30; visible: card.isPlayed; rotation: -4; color: Theme.teal; text: "你挺的" }
    }
}
