import QtQuick
import engine
import ui

Scene {
    Backdrop { color: Theme.night; accent: Theme.pale(color, 0.05); centre: 0.5 }

    Item {
        objectName: "Panel_Main"
        anchors.centerIn: parent
        width: 1200
        height: 1700

        Banner {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tollivar"
            size: 170

            Tag {
                anchors { right: parent.right; rightMargin: -50; verticalCenter: parent.bottom }
                anchors.verticalCenterOffset: 14
                size: Theme.body
                text: "動物島大選"
            }
        }
        Picture { x: -20; y: 470; width: 480; height: 480; source: "Candidate/portrait_1" }
        Picture { x: 740; y: 470; width: 480; height: 480; source: "Candidate/portrait_2" }
        Picture { x: 320; y: 390; width: 560; height: 560; source: "Candidate/portrait_0" }
        Plate {
            y: 940
            width: parent.width
            height: 680

            Label { y: 50; width: parent.width; text: "本遊戲純屬虛構"; size: Theme.title; color: Theme.red }
            Label {
                y: 210
                width: parent.width
                text: "島上的候選人、政見與支票，\n都和真實的人物、政黨無關。\n如有雷同，那也太巧了。"
                size: Theme.large
            }
            Label { y: 540; width: parent.width; text: "真正的那一票，還是要自己去投喔！"; color: Theme.slate }
        }
    }
}
