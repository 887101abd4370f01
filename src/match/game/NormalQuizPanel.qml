import QtQuick
import engine
import ui

SafeFrame {
    objectName: "Panel_Quiz"
    visible: false

    Picture {
        objectName: "Image_QuizPeople"
        anchors { right: parent.right; rightMargin: -16; bottom: tray.top; bottomMargin: -12 }
    }
    Plate {
        id: tray
        x: -20
        y: parent.height - Math.max(answers.height, 560) - 130
        width: parent.width + 40
        height: 1200
        radius: 0
        color: Theme.night

        AnswerBoxes { id: answers; y: 66 }
    }
    SpeechBubble {
        objectName: "Panel_Quiz"
        x: 30
        anchors { bottom: tray.top; bottomMargin: 56 }
        width: 960
        height: Math.max(400, question.height + 120)
        tailEdge: Qt.RightEdge
        tailAt: 1 - 170 / height

        TypedText {
            id: question
            x: (parent.width - textWidth) / 2
            y: (parent.height - height) / 2 + 16
            width: parent.width - 90
            size: wholeText.length <= 36 ? 66 : 57  // as large as three lines allow
        }
        QuestionNumber {}
        LikeToggle { objectName: "Btn_QuizLike"; x: parent.width - width - 36; y: -84 }
    }
}
