import QtQuick
import engine
import ui
import "../album"
import "../../match/cards"

Scene {
    Backdrop { kind: Pattern.Checks; color: Theme.blue; accent: Theme.pale(color, 0.12) }

    Album {
        title: "驚奇卡"
        caption: "已抽到"
        icon: "Item/pack"
        ownedName: "Text_UnlockedCount"
        totalName: "Text_TotalCount"
        columns: 3
        cellHeight: 500
    }
    Scrim {
        objectName: "Panel_AmazingCardDetail"
        visible: false

        AmazingCardFace { anchors { centerIn: parent; verticalCenterOffset: -80 } }
    }
}
