import QtQuick
import engine
import ui
import "../album"

// One of the four collections. `kind` and `ownedWord` make the names of its widgets.
Item {
    id: tile

    required property string kind
    property string ownedWord: "Unlocked"
    property alias title: title.text
    property alias motto: motto.text
    property alias source: picture.source
    property color tone
    property int unlockLevel

    objectName: "Tile_" + kind
    width: 1300
    height: 370

    Item {
        objectName: "Panel_Anim"
        anchors.fill: parent

        // Keeps the backdrop from showing through a dimmed tile.
        Plate { anchors.fill: parent; visible: button.opacity < 1; color: Theme.white }
        Pressable {
            id: button
            objectName: "CanvasGroup_" + tile.kind
            anchors.fill: parent

            Plate { width: 380; height: parent.height; drop: 0; color: tile.tone }
            Picture { id: picture; x: 40; y: 35; width: 300; height: 300 }
            Label { id: title; x: 420; y: 22; size: Theme.title }
            Label { id: motto; x: 424; y: 160; size: 44; color: Theme.slate }
            Completion {
                x: 420; y: 30; width: 830; height: 290
                ownedName: "Text_" + tile.kind + tile.ownedWord
                totalName: "Text_" + tile.kind + "Total"
            }
        }
        Plate {
            objectName: "Image_" + tile.kind + "Lock"
            x: 410; y: 236; width: 850; height: 106
            visible: false
            drop: 0
            color: Theme.night

            Row {
                anchors.centerIn: parent
                spacing: 16

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 64; color: Theme.gold }
                Label { size: 48; color: Theme.white; text: "任一候選人升到 Lv." + tile.unlockLevel + " 開放" }
            }
        }
        Plate {
            objectName: "Image_" + tile.kind + "Tips"
            x: 400 - width; y: -22
            width: Math.max(height, count.implicitWidth + 52); height: 96
            line: 7
            drop: 0
            color: Theme.deepRed

            Label { id: count; objectName: "Text"; anchors.centerIn: parent; color: Theme.white }
        }
    }
}
