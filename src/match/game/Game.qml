import QtQuick
import engine
import ui
import "../cards"
import "../outcome"
import "../photo"

Scene {
    Rally {}

    SafeFrame {
        id: main
        objectName: "Panel_Main"

        DayCalendar { x: 36; y: 230 }
        IconButton {
            objectName: "Button_Exit"
            x: parent.width - width - 36
            y: 220
            icon: "exit"
        }
        Tag {
            objectName: "Image_Hint"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: ticker.top; bottomMargin: 24 }
            text: "點一下問號泡泡，聽聽選民怎麼說"
            size: Theme.body
        }
        // Above the bubbles, so that a tap meant for one never opens a pack.
        PackButton { x: 30; y: Math.max(560, parent.height / 2 - 770) }
        Ticker {
            id: ticker
            anchors.bottom: parent.bottom
        }
    }
    CompetitorMenu { visible: main.visible }

    NormalQuizPanel {}
    EventQuizPanel {}
    SafeFrame { MainValues {} }

    ResultPanel {}
    UserSelectionPanel {}
    EasterEggPanel {}
    Screenshot {}
    CardPanels {}

    ExitDialog { z: 2 }
}
