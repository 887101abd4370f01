import QtQuick
import engine
import ui

Scene {
    Backdrop { color: Theme.teal; accent: Theme.pale(color, 0.18); centre: 0.1; scenery: "town" }

    SafeFrame {
        Item {
            objectName: "Panel_Main"
            anchors.centerIn: parent
            width: parent.width
            height: 2500

            Banner { anchors.horizontalCenter: parent.horizontalCenter; y: 24; text: "這次，你挺誰？" }
            Label { y: 226; width: parent.width; text: "蓋下你的章！之後隨時可以換人挺" }
            Column {
                objectName: "Panel_Candidate"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 345
                spacing: 42

                FirstChoiceTile { candidate: 0; motto: "穩紮穩打的老派" }
                FirstChoiceTile { candidate: 1; motto: "熱血沸騰的新人" }
                FirstChoiceTile { candidate: 2; motto: "口袋很深的大亨" }
                FirstChoiceTile { candidate: 3; motto: "保證人人都有錢" }
                FirstChoiceTile { candidate: 4; motto: "窮得只剩下理想" }
                FirstChoiceTile { candidate: 7; motto: "巷口大小事都管" }
                FirstChoiceTile { candidate: 12; motto: "跟誰都是好朋友" }
            }
            MainButton {
                objectName: "Btn_Done"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
                height: 190
                text: "就挺這位！"
            }
        }
    }
}
