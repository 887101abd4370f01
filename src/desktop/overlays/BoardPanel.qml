import QtQuick
import engine
import ui

Scene {
    id: board

    property bool weekly: false
    property int rowCount: 0

    Popup {
        objectName: "Panel_Board"
        title: "排行榜"
        closeName: "Button_CloseBoard"
        cardWidth: 1240
        cardHeight: 2100

        IconButton { objectName: "Button_PreviousBoard"; x: 56; y: 190; icon: "left" }
        IconButton { objectName: "Button_NextBoard"; x: parent.width - width - 56; y: 190; icon: "right" }
        Picture { objectName: "Image_Subject"; x: 270; y: 155; width: 240; height: 240 }
        Label { objectName: "Text_Subject"; x: 520; y: 165; width: 480; height: 85; color: Theme.slate }
        Label { objectName: "Text_BoardName"; x: 520; y: 245; width: 480; height: 130; size: Theme.title }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 440
            spacing: 32

            Button { objectName: "Button_AllTime"; width: 540; text: "歷來最佳"; color: board.weekly ? Theme.white : Theme.teal }
            Button { objectName: "Button_Weekly"; width: 540; text: "本週"; color: board.weekly ? Theme.teal : Theme.white }
        }
        ScrollView {
            objectName: "Scroll_Standings"
            x: 65; y: 670; width: 1145; height: 1260
            contentHeight: board.rowCount * 150 - 18

            Item { objectName: "Panel_Standings" }
        }
        Label {
            y: 1950; width: parent.width; height: 110
            size: Theme.small
            color: Theme.slate
            text: "成績只記在這台裝置上，其他名次是陪練員"
        }
    }
}
