import QtQuick
import engine
import ui

Popup {
    title: "獲得新徽章！"
    cardName: "NewBadge"
    closeName: "Button_NewBadgeClose"
    cardHeight: 1360

    Showcase {
        figureAt: 0.3

        Picture { x: 580; y: 100; width: 400; height: 400; rotation: 10; source: "Item/medal_1" }
    }
    Message { y: 810; text: "政績又多一筆，可以印上傳單了！\n有紅點的那一枚就是新的。" }
    Choices {
        MainButton { objectName: "Button_NewBadgeGoto"; text: "去看徽章" }
    }
}
