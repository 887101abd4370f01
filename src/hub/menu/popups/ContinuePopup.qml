import QtQuick
import ui

Popup {
    title: "選戰還沒打完！"
    cardName: "Continue"
    closeName: "Button_ContinueClose"
    cardHeight: 1480

    Showcase {
        figureAt: 0.27

        SpeechBubble {
            x: 560
            y: 150
            width: 440
            height: 270
            tailEdge: Qt.LeftEdge

            Label { objectName: "Text_RemainingDays"; anchors.fill: parent; size: Theme.large }
        }
    }
    Message { y: 800; size: Theme.body; text: "支持者還在原地等你，便當都發了。" }
    Choices {
        MainButton { objectName: "Button_Continue"; text: "繼續選戰" }
        Button { objectName: "Button_Restart"; width: parent.width; color: Theme.white; icon: "refresh"; text: "放棄，重選一場" }
    }
}
