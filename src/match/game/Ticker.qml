import QtQuick
import ui

Rectangle {
    objectName: "Panel_BreakingNews"
    width: parent.width
    height: 110
    color: Theme.ink

    // Fills what a system bar leaves below.
    Rectangle { anchors.top: parent.bottom; width: parent.width; height: 200; color: Theme.ink }
    Row { objectName: "Panel_BreakingNewsMove"; x: station.width; height: parent.height }
    Rectangle {
        id: station
        width: 230
        height: parent.height
        color: Theme.deepRed

        Label { anchors.centerIn: parent; text: "凍蒜台"; size: 56; color: Theme.white }
    }
    Rectangle { width: parent.width; height: 8; color: Theme.gold }
}
