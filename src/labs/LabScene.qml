import QtQuick
import engine
import ui

// Squared paper with the lab's name above and the last line of its log below.
Scene {
    property alias title: banner.text
    property alias about: about.text

    Backdrop { kind: Pattern.Checks; color: Theme.pale(Theme.mist, 0.55); accent: Theme.pale(Theme.mist, 0.7) }

    SafeFrame {
        Banner { id: banner; anchors.horizontalCenter: parent.horizontalCenter; y: 60; size: 80; color: Theme.night }
        Label { id: about; y: 270; width: parent.width }
        Plate {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin }
            width: 1340
            height: 300
            visible: log.text !== ""
            drop: 0
            color: Theme.night

            Label { id: log; objectName: "Text_Log"; anchors { fill: parent; margins: 36 } color: Theme.sky }
        }
    }
}
