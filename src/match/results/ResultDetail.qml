import QtQuick
import engine
import ui

// Election night on television.
Scene {
    Backdrop { kind: Pattern.Dots; color: Theme.teal; accent: Theme.pale(color, 0.16); scenery: "office" }
    SafeFrame {
        id: frame

        readonly property real gap: (height - 2300) / 5

        Banner { id: title; x: 60; y: frame.gap + 10; text: "開票特別報導"; size: 104 }
        Column {
            anchors { right: parent.right; rightMargin: 60; verticalCenter: title.verticalCenter }
            spacing: 22

            Tag { anchors.right: parent.right; text: "● 現場直播"; size: Theme.body; color: Theme.night }
            Tag { objectName: "Image_OnlineIcon"; anchors.right: parent.right; text: "線上對戰"; size: Theme.body }
        }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: title.bottom; topMargin: frame.gap }
            spacing: Math.min(frame.gap, 130)

            TallyCard { who: "CompetitorMe"; iconsOf: "Me"; color: Theme.pale(Theme.gold, 0.55) }
            TallyCard { who: "Competitor0"; barColor: Theme.blue }
            TallyCard { who: "Competitor1"; barColor: Theme.teal }
        }
        Tag {
            anchors.centerIn: done
            visible: !done.visible
            text: "唱票中，請勿轉台……"
            size: Theme.large
            color: Theme.night
        }
        MainButton {
            id: done
            objectName: "Btn_ResultDone"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 50 }
            height: 190
            opacity: 0.35
            text: "發表感言"
        }
        Label { objectName: "Text_Loading"; visible: false }
    }
}
