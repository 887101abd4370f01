import QtQuick
import engine
import ui

Popup {
    title: "拜託拜託！"
    cardName: "Rate"
    closeName: "Button_RateClose"
    cardHeight: 1360

    Showcase {
        Picture {
            objectName: "Image_CandidatetsIcon_Rate"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            width: 340
            height: 340
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 400

            Repeater {
                model: 5

                Picture { width: 156; height: 156; source: "Item/star" }
            }
        }
    }
    Message { y: 810; text: "玩得開心的話，懇請惠賜五星！\n這一票不用帶身分證。" }
    Choices {
        MainButton { objectName: "Button_RateSubmit"; text: "去評分" }
    }
}
