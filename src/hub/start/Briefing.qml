import QtQuick
import engine
import ui

// The layout of both tutorials: the candidate, a greeting, and a sheet of points.
SafeFrame {
    default property alias points: points.data
    property alias greeting: greeting.text
    property alias done: done.text

    Item {
        anchors.centerIn: parent
        width: 1320
        height: 2440

        Picture { objectName: "Image_Candidate"; y: 110; width: 580; height: 580 }
        SpeechBubble {
            x: 620
            y: 190
            width: 700
            height: 420
            tailEdge: Qt.LeftEdge
            tailAt: 0.6

            Label { objectName: "Text_CandidateName"; x: 56; y: 36; size: Theme.title; color: Theme.red }
            Label { id: greeting; x: 56; y: 180; width: 600; size: 60; horizontalAlignment: Text.AlignLeft }
        }
        // The sheet ends above the shop signs of the scenery, even on the shortest screen.
        Plate {
            y: 670
            width: parent.width
            height: 1400

            Column { id: points; objectName: "Image_Body"; anchors.centerIn: parent; spacing: 24 }
        }
        MainButton {
            id: done
            objectName: "Button_Done"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        }
    }
}
