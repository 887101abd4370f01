import QtQuick
import engine
import ui

// An answer's picture; its view is EasterEggReceiver.
Scrim {
    id: panel

    property bool isLoaded: false

    objectName: "Panel_EasterEgg"
    visible: false
    dimness: 0.9

    Plate {
        objectName: "Panel_EasterEggContent"
        anchors { centerIn: parent; verticalCenterOffset: -90 }
        width: 1270
        height: panel.isLoaded ? content.height + 180 : 760
        radius: 64

        Item {
            id: content
            objectName: "Image_Content"
            x: 60
            y: 120
            width: 1150
            height: 1150

            Picture { objectName: "Rimage"; anchors.centerIn: parent; visible: panel.isLoaded }
        }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: 30 }
            visible: !panel.isLoaded

            Emoji { anchors.horizontalCenter: parent.horizontalCenter; symbol: "📡"; size: 240 }
            Label { text: "現場畫面還沒傳回來……"; size: Theme.large; color: Theme.slate }
        }
        CardTitle { text: "獨家畫面" }
        Button {
            objectName: "Button_EasterEggClose"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 60 }
            width: 560
            text: "看夠了"
        }
    }
}
