import QtQuick
import engine
import ui
import "../album"

Scene {
    id: scene

    property bool ofEvents
    readonly property color tone: ofEvents ? Theme.red : Theme.teal

    Backdrop { kind: Pattern.Dots; color: Theme.pale(scene.tone, 0.2); accent: Theme.pale(scene.tone, 0.36) }

    Album {
        titleColor: Theme.gold
        caption: "已回答"
        ownedName: "Text_Answered"
        totalName: "Text_Total"
        columns: 5
        cellHeight: 190

        Flow { objectName: "Panel_Toggle"; width: parent.width; spacing: 16; bottomPadding: 28 }
    }
}
