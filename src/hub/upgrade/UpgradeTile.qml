import QtQuick
import engine
import ui

// A candidate's small poster in the upgrade list.
Item {
    id: tile

    required property int candidate
    property color theme: Theme.mist
    property bool locked: false

    objectName: "Tile_" + candidate
    width: 440

    Item {
        objectName: "Panel_Anim"
        anchors.fill: parent

        Pressable {
            objectName: "Candidate"
            anchors.fill: parent
            radius: 40
            color: tile.locked ? Theme.mist : played.visible ? Theme.gold : Theme.paper

            Plate {
                id: photo

                objectName: "BackgroundColor"
                width: parent.width
                height: parent.height - 136
                radius: 40
                drop: 0
                color: tile.locked ? Qt.darker(tile.theme, 1.25) : Theme.pale(tile.theme, 0.45)

                Picture {
                    objectName: "BackgroundImage"
                    anchors { bottom: parent.bottom; bottomMargin: Theme.line }
                    x: tile.locked ? (parent.width - width) / 2 : 150 - width / 2
                    width: Math.min(320, parent.height + 10)
                    height: width
                    color: tile.locked ? Theme.mist : Theme.white
                }
                Column {
                    anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
                    visible: !tile.locked
                    spacing: 4

                    LevelTag { textName: "TextLevel"; size: 44 }
                    Tally { anchors.right: parent.right; textName: "TextWin"; unit: "勝" }
                    Tally { anchors.right: parent.right; textName: "TextLose"; unit: "敗" }
                }
            }
            Label { objectName: "TextName"; y: photo.height - 4; width: parent.width }
            Label {
                objectName: "TextTag"
                anchors { bottom: parent.bottom; bottomMargin: 14 }
                width: parent.width
                visible: !tile.locked
                size: Theme.small
                color: played.visible ? Theme.ink : Theme.slate
            }
            Picture { id: played; objectName: "ImageSelect"; x: -16; y: -22; width: 130; height: 130; source: "Upgrade/played" }

            TileLock { objectName: "Panel_Lock"; hintName: "TextPrice" }
            TileLock {
                objectName: "Panel_Lock_WatchADsToUnlock"
                tagName: "Text_Tag_WatchADsToUnlock"
                icon: "ad"
                hint: "看廣告解鎖"
                color: Theme.gold
            }
            TileLock {
                objectName: "Panel_Lock_Day5RewardToUnlock"
                tagName: "Text_Tag_Day5RewardToUnlock"
                hint: "連續登入5天"
            }
        }
    }
}
