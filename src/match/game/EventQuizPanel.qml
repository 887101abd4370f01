import QtQuick
import engine
import ui

// Something has happened to the campaign: a news flash over the stage.
Scrim {
    objectName: "Panel_Event"
    visible: false
    dimness: 0.85

    Column {
        anchors { centerIn: parent; verticalCenterOffset: 40 }
        width: parent.width
        spacing: 110

        Item {
            width: parent.width
            height: 360

            Pattern {
                y: 70
                width: parent.width
                height: 240
                kind: Pattern.Stripes
                color: Theme.gold
                accent: Theme.ink

                Rectangle { anchors.bottom: parent.top; width: parent.width; height: 16; color: Theme.gold }
                Rectangle { anchors.top: parent.bottom; width: parent.width; height: 16; color: Theme.gold }
            }
            Banner { anchors { centerIn: parent; verticalCenterOffset: 10 } rotation: -4; size: Theme.huge; text: "突發事件！" }
            Emoji { x: 40; y: 70; size: 220; rotation: -14; symbol: "🚨" }
            Emoji { x: parent.width - 260; y: 70; size: 220; rotation: 10; symbol: "🚨" }
        }
        Plate {
            objectName: "Panel_Quiz"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 1300
            height: Math.max(360, question.height + 170)
            color: Theme.white

            TypedText { id: question; x: (parent.width - textWidth) / 2; y: (parent.height - height) / 2; width: 1170; size: 68 }
            QuestionNumber {}
            LikeToggle { objectName: "Btn_EventLike"; x: parent.width - width - 44; y: -70 }
        }
        AnswerBoxes {}
    }
}
