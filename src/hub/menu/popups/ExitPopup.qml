import QtQuick
import engine
import ui

Popup {
    title: "要收攤了嗎？"
    cardName: "Exit"
    closable: false
    cardHeight: 1200

    Showcase {
        height: 450

        Picture { objectName: "Image_CandidatetsIcon_Exit"; x: 70; y: 55; width: 340; height: 340 }
        SpeechBubble {
            x: 480
            y: 100
            width: 490
            height: 240
            tailEdge: Qt.LeftEdge

            Label { anchors.fill: parent; size: 56; text: "你走了，\n誰來幫我拉票？" }
        }
    }
    Choices {
        MainButton { objectName: "Button_ExitClose"; text: "再選一下" }
        Button { objectName: "Button_ExitGame"; width: parent.width; color: Theme.white; icon: "exit"; text: "離開遊戲" }
    }
}
