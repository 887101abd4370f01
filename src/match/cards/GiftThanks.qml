import QtQuick
import engine
import ui

// A rival's thanks for a card; its view is GiftThanks.
Scrim {
    objectName: "Panel_AmazingCardCompetitorGetGift"
    visible: false

    Plate {
        objectName: "Image_Competitor_GetGift"
        anchors.centerIn: parent
        width: 1200
        height: 1400
        radius: 64

        Picture { anchors.centerIn: icon; width: 780; height: 780; source: "Decor/burst"; color: Theme.gold; opacity: 0.5 }
        Picture { id: icon; objectName: "Image_Competitor_GetGift_Icon"; x: 350; y: 170; width: 500; height: 500 }
        Emoji { x: 720; y: 450; symbol: "🎁"; size: 240; rotation: 12 }
        SpeechBubble {
            x: 70
            y: 760
            width: parent.width - 2 * x
            height: 290
            tailEdge: Qt.TopEdge

            Label { objectName: "Text_Competitor_GetGift"; anchors { fill: parent; margins: 40 } size: Theme.large }
        }
        CardTitle { text: "對手簽收了！" }
        MainButton { objectName: "Button_CompetitorGetGiftClose"; x: 170; y: 1120; text: "不用客氣" }
    }
}
