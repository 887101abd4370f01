import QtQuick
import engine
import ui

// One rival in the report: first opening a pack, then what became of the card.
Item {
    id: row

    property int candidate: 0
    property string name
    // "Used", "GiftOther", "Throwaway" or "GiftYou".
    property string outcome
    readonly property var look: ({
        Used: { picture: "Emoji/💪", color: Theme.gold, text: "自己用掉了！" },
        GiftOther: { picture: "Emoji/🤝", color: Theme.sky, text: "塞給了\n另一位對手！" },
        Throwaway: { picture: "Emoji/🗑️", color: Theme.mist, text: "看了一眼，\n丟進垃圾桶。" },
        GiftYou: { picture: "Emoji/🎁", color: "#FFB3A3", text: "笑咪咪地\n送給了你！" }
    })[outcome] ?? { picture: "", color: Theme.paper, text: "" }

    component Scoop: Plate {
        id: scoop

        property int candidate
        property alias name: tag.text
        property alias text: label.text
        property alias source: prop.source

        anchors.fill: parent
        radius: 64

        Picture {
            objectName: scoop.objectName + "_Icon"
            x: 50
            y: 50
            width: 330
            height: 330
            source: "Candidate/icon_" + scoop.candidate
        }
        Tag { id: tag; x: 215 - width / 2; y: 350; size: Theme.body; color: Theme.white }
        Label { id: label; objectName: "Text_Deed"; x: 400; width: 540; height: parent.height; size: 76 }
        Picture { id: prop; x: 950; y: 90; width: 260; height: 320; rotation: 8 }
    }

    width: 1260
    height: 500

    Scoop {
        objectName: "Image_" + row.objectName + "_Opened"
        candidate: row.candidate
        name: row.name
        text: "偷偷拆了\n一個卡包……"
        source: "Item/pack"
    }
    Item {
        objectName: "Panel_" + row.objectName
        anchors.fill: parent

        Scoop {
            objectName: "Image_" + row.objectName + "_" + row.outcome
            candidate: row.candidate
            name: row.name
            text: row.look.text
            source: row.look.picture
            color: row.look.color
        }
    }
}
