import QtQuick
import engine
import ui

Popup {
    title: "號外！號外！"
    cardName: "Promotion"
    closeName: "Button_PromotionClose"
    cardHeight: 1240

    Showcase {
        color: Theme.gold
        figure: "Candidate/locked_9"
        figureAt: 0.28

        Picture {
            anchors { bottom: parent.bottom; bottomMargin: Theme.line }
            x: 460
            width: 570
            height: 570
            source: "Candidate/locked_10"
        }
    }
    Message { y: 790; size: 80; color: Theme.deepRed; text: "兩位神祕人物傳將參選" }
    Message { y: 930; size: Theme.body; text: "知情人士透露：連續簽到五天，\n就能請動其中一位出馬。\n當事人則表示「目前沒有規劃」。" }
}
