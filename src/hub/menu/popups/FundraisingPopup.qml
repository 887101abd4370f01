import QtQuick
import engine
import ui

Popup {
    id: popup

    property bool hasLink: false

    title: "募款餐會"
    cardName: "Fundraising"
    closeName: "Button_FundraisingClose"
    cardHeight: hasLink ? 1360 : 1080

    Showcase {
        figure: "Candidate/portrait_4"
        figureAt: 0.3

        Picture { x: 590; y: 120; width: 380; height: 380; source: "Item/bag_open" }
    }
    Message {
        y: 810
        text: "做遊戲跟選舉一樣，很燒錢。\n" + (popup.hasLink ? "小額贊助，讓動物島繼續選下去！" : "把遊戲介紹給朋友，就是最大的贊助！")
    }
    Choices {
        MainButton { objectName: "Button_FundraisingSubmit"; visible: popup.hasLink; text: "我要贊助" }
    }
}
