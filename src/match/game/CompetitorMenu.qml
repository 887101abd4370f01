import QtQuick
import engine
import ui

Item {
    objectName: "CompetitorMenu"
    anchors.fill: parent

    Scrim {
        objectName: "Image_CompetitorBackground"
        interactable: true
        enabled: false
        opacity: 0
    }
    Item {
        id: drawer
        objectName: "Panel_CompetitorMenu"

        property bool isOnline: false
        property bool isSimpleMode: true

        x: parent.width
        y: parent.height / 2 - 800
        width: 1069
        height: 1850

        Pressable {
            objectName: "Button_CompetitorMenu"
            x: -190
            y: 10
            width: 260
            height: 390
            color: board.color

            Label { x: 10; y: 20; width: 180; text: "戰況"; size: 56; color: Theme.white }
            Picture { x: 36; y: 104; width: 128; height: 128; source: first.portrait }
            Picture { x: 36; y: 238; width: 128; height: 128; source: second.portrait }
        }
        TapArea { anchors.fill: parent; interactable: false }
        Plate {
            id: board
            y: -60
            width: parent.width + 80
            height: parent.height + 60
            color: drawer.isOnline ? "#6B4AA0" : Theme.blue
        }
        Label {
            x: 48
            y: 4
            text: drawer.isOnline ? "線上戰況" : "最新戰況"
            size: Theme.title
            color: Theme.white
        }
        Button {
            objectName: "Button_SwitchMode"
            x: parent.width - width - 36
            y: -16
            height: 160
            size: Theme.body
            icon: drawer.isSimpleMode ? "search" : "list"
            text: drawer.isSimpleMode ? "看數字" : "看長條"
        }
        ContestantCard { y: 200; who: "Me"; color: "#FFEDB0" }
        ContestantCard { id: first; y: 744; who: "0" }
        ContestantCard { id: second; y: 1288; who: "1" }
    }
}
