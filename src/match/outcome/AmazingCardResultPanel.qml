import QtQuick
import engine
import ui

// The result of an amazing card; its view is AmazingCardResultReceiver.
OutcomeCard {
    objectName: "Panel_AmazingCardResult"
    title: "驚奇卡發威"
    titleColor: Theme.blue
    commentsHeight: 290

    Picture { objectName: "Image_AmazingCardResultCandidateIcon"; y: 44; width: 230; height: 230 }
    SpeechBubble {
        objectName: "Image_AmazingCardResultComment"
        x: 290
        y: 36
        width: parent.width - x
        height: 246
        drop: 0
        tailEdge: Qt.LeftEdge

        Label { objectName: "Text_AmazingCardResultComment"; anchors { fill: parent; margins: 36 } size: 56 }
    }
}
