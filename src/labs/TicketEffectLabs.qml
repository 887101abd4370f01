import QtQuick
import engine

LabScene {
    title: "TicketEffectLabs"
    about: "十一張升級券，一張接一張飛到右上角。"

    Picture {
        anchors { centerIn: parent; horizontalCenterOffset: 584; verticalCenterOffset: -1179 }
        source: "Item/bag_open"
    }
}
