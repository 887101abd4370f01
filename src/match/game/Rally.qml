import QtQuick
import engine
import ui

// The stage and all that stands on it.
Item {
    component QuizBubble: Actor {
        property bool isTailLeft: true

        source: isTailLeft ? "Stage/bubble_left" : "Stage/bubble_right"
        pivot: Qt.point(0.5 - (isTailLeft ? 1.25 : -1.4) / 3.5, 0.5 + 1.35 / 3.5)
        detail: 0.4

        Collider { anchors.fill: parent }
    }
    component Microphone: Actor {
        visible: false
        pivot: Qt.point(0.72, 0.5)
        detail: 1.25
    }

    anchors.fill: parent

    Stage {
        // The backdrop ends above the foot of a tall screen.
        Rectangle {
            anchors { top: backdrop.bottom; topMargin: -4; bottom: parent.bottom }
            width: parent.width
            color: "#1F5A73"
        }
        Actor { id: backdrop; source: "Stage/backdrop"; worldY: 0.39 }
        Actor {
            objectName: "Sprite_Candidate"
            width: 800
            height: 800
            worldY: 0.13
            pivot: Qt.point(0.5, 1)
            detail: 1.25
        }
        Actor {
            objectName: "Sprite_Table"
            source: "Stage/table"
            worldY: 0.3
            pivot: Qt.point(0.5, 0)

            Label { objectName: "Text_CandidateName"; x: 210; y: 150; width: 680; height: 190; size: 110 }
        }
        Picture {
            objectName: "Sprite_Askgroup"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        }
        Microphone { objectName: "RightUpMic"; source: "Stage/mic_2" }
        Microphone { objectName: "RightDownMic"; source: "Stage/mic_0" }
        Microphone { objectName: "LeftDownMic"; source: "Stage/mic_3" }
        Microphone { objectName: "LeftUpMic"; source: "Stage/mic_1" }
        QuizBubble { objectName: "Sprite_QuizIcon0" }
        QuizBubble { objectName: "Sprite_QuizIcon1" }
        QuizBubble { objectName: "Sprite_QuizIcon2" }
    }
    Item {
        objectName: "SnowHard"
        anchors.fill: parent
        visible: false
    }
    SpeechBubble {
        objectName: "Image_CandidateAnswer"

        property alias speech: words.wholeText

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 760 }
        width: Math.max(760, words.textWidth + 140)
        height: words.height + 116
        visible: false
        radius: 80

        TypedText {
            id: words
            x: (parent.width - textWidth) / 2
            y: 54
            width: 1124
            size: 80
            wholeName: ""
            typedName: "Text_CandidateAnswer"
        }
    }
}
