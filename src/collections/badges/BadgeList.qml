import QtQuick
import engine
import ui
import "../album"

Scene {
    component Paragraph: Label {
        anchors { fill: parent; margins: 44 }
        size: 56
        horizontalAlignment: Text.AlignLeft
        balanced: true
    }

    Backdrop { centre: 0.08 }

    Album {
        title: "徽章"
        caption: "已獲得"
        icon: "Item/medal_1"
        ownedName: "Text_UnlockedCount"
        totalName: "Text_TotalCount"
        columns: 3
        cellHeight: 500
    }
    Popup {
        objectName: "Panel_Tips"
        title: "還沒到手"
        titleColor: Theme.teal
        cardName: "Tips"
        closeName: "Button_TipsClose"
        cardHeight: 1380

        Picture { x: 400; y: 130; width: 400; height: 400; source: "Collection/badge_unknown" }
        Label { objectName: "Text_TipsTitle"; x: 60; y: 540; width: 1080; height: 140; size: Theme.title }
        Stars { objectName: "Panel_Tips_Difficult"; anchors.horizontalCenter: parent.horizontalCenter; y: 685 }
        Inset {
            x: 60; y: 870; width: 1080; height: 450

            Tag { x: 40; y: -34; drop: 0; text: "獲得方式" }
            Paragraph { objectName: "Text_TipsContent" }
        }
    }
    Popup {
        objectName: "Panel_Detail"
        title: "榮譽徽章"
        cardName: "Detail"
        closeName: "Button_DetailClose"
        cardHeight: 1900

        Plate {
            x: 60; y: 140; width: 1080; height: 700
            drop: 0
            color: Theme.night

            Picture { x: 80; y: 90; width: 130; height: 130; source: "Particle/sparkle" }
            Picture { x: 130; y: 500; width: 80; height: 80; source: "Particle/sparkle" }
            Picture { x: 880; y: 130; width: 80; height: 80; source: "Particle/sparkle" }
            Picture { x: 870; y: 470; width: 130; height: 130; source: "Particle/sparkle" }
            Picture { objectName: "Image_DetailIcon"; anchors.centerIn: parent; width: 640; height: 640 }
        }
        Label { objectName: "Text_DetailTitle"; x: 60; y: 860; width: 1080; height: 150; size: 100 }
        Stars { objectName: "Panel_Detail_Difficult"; anchors.horizontalCenter: parent.horizontalCenter; y: 1015 }
        Inset {
            x: 60; y: 1170; width: 1080; height: 400

            Paragraph { objectName: "Text_DetailDescription"; size: Theme.large; horizontalAlignment: Text.AlignHCenter }
            Paragraph { objectName: "Text_DetailTips"; opacity: 0 }
        }
        Button {
            property bool checked

            objectName: "Button_DetailTips"
            x: 60; y: 1630; width: 470; height: 190
            size: 56
            color: Theme.white
            text: checked ? "徽章故事" : "獲得方式"
            icon: checked ? "list" : "help"
        }
        MainButton { objectName: "Button_DetailShare"; x: 560; y: 1630; width: 580; height: 190; icon: "share"; text: "分享" }
    }
}
