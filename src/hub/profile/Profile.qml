import QtQuick
import engine
import ui

Scene {
    id: scene

    // The played candidate's colour.
    property color theme: Theme.teal

    component Record: Inset {
        id: record

        required property string mode
        property alias title: title.text

        y: 80
        width: 596
        height: 370

        Label { id: title; y: 20; width: parent.width; color: Theme.slate }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            spacing: 16

            Label { anchors.baseline: percentage.baseline; size: 44; text: "勝率" }
            Label { id: percentage; objectName: "Text_" + record.mode + "_WinsPercentage"; size: 116 }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 262
            spacing: 12

            Label { objectName: "Text_" + record.mode + "_Wins"; color: Theme.deepRed }
            Label { color: Theme.deepRed; text: "勝　" }
            Label { objectName: "Text_" + record.mode + "_Lose"; color: Theme.deepGreen }
            Label { color: Theme.deepGreen; text: "敗" }
        }
    }
    component Progress: Item {
        id: progress

        required property string kind
        property alias title: title.text
        property alias color: bar.fillColor

        x: 56
        width: 1208
        height: 100

        Label { id: title; height: parent.height }
        Bar { id: bar; objectName: "Slider_TrainingProgress_" + progress.kind; x: 240; y: 20; width: 700; height: 64 }
        Label { objectName: "Text_TrainingProgress_" + progress.kind; anchors.right: parent.right; height: parent.height; size: 60 }
    }

    Backdrop { kind: Pattern.Stripes; color: Theme.pale(scene.theme, 0.4); scenery: height > 3000 ? "office" : "" }

    SafeFrame {
        Header { text: "個人資料"; backName: "Btn_Back" }
        Column {
            anchors { centerIn: parent; verticalCenterOffset: 110 }
            spacing: 92

            Section {
                objectName: "Panel_ProfileInfo"
                height: 760
                title: "競選總幹事"

                Picture { objectName: "Image_ProfileInfo"; x: 50; y: 80 }
                LevelTag { size: 56; x: 260 - width / 2; y: 548; textName: "Text_Levels" }
                Label { objectName: "Text_CandidateName"; x: 50; y: 654; width: 420 }
                Label {
                    objectName: "Text_Name"
                    x: 520
                    y: 50
                    width: 750
                    height: 230
                    size: Theme.title
                    horizontalAlignment: Text.AlignLeft
                }
                Tag { objectName: "Text_AreaTag"; x: 520; y: 286; size: 48; drop: 0; color: Theme.pale(Theme.teal, 0.5) }
                Tag { objectName: "Text_AgeTag"; x: 520; y: 388; size: 48; drop: 0; color: Theme.pale(Theme.gold, 0.3) }
                Button { objectName: "Button_Edit"; x: 520; y: 526; width: 750; color: Theme.red; icon: "pencil"; text: "編輯名片" }
            }
            Section {
                objectName: "Panel_AmazingCard"
                height: 290
                title: "驚奇卡"
                tabColor: Theme.sky

                Picture { x: 60; y: 66; width: 144; height: 192; rotation: -6; source: "Item/pack" }
                Label { x: 250; y: 84; horizontalAlignment: Text.AlignLeft; text: "卡包多到拆不完？\n可以捐一些出去" }
                Button { objectName: "Button_AmazingCardEdit"; x: 830; y: 52; width: 440; text: "整理卡包" }
            }
            Section {
                objectName: "Panel_Record"
                height: 500
                title: "選戰紀錄"
                tabColor: Theme.deepRed

                Record { x: 50; mode: "OnlineWithFriend"; title: "單人競選" }
                Record { x: 674; mode: "Online"; title: "線上對戰" }
            }
            Section {
                objectName: "Panel_TrainingProgress"
                height: 350
                title: "養成進度"
                tabColor: Theme.teal

                Progress { y: 90; kind: "Quiz"; title: "民眾提問" }
                Progress { y: 205; kind: "Event"; title: "突發事件"; color: Theme.blue }
                IconButton { objectName: "Button_Tips"; x: 1150; y: -66; width: 130; icon: "help" }
            }
        }
    }

    Popup {
        objectName: "Panel_Tips"
        title: "養成進度"
        cardName: "Tips"
        closeName: "Button_TipsClose"
        cardHeight: 1160

        Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 130; width: 440; height: 440; source: "Candidate/portrait_11" }
        Plate {
            x: 60
            y: 560
            width: 1080
            height: 540
            drop: 0
            color: Theme.white

            Label {
                anchors { fill: parent; margins: 50 }
                horizontalAlignment: Text.AlignLeft
                text: "根據本博士的研究，這是你帶著現在這位候選人答過的題目，占全部題庫的比例。\n\n每位候選人分開計算，選戰紀錄也是。\n換人挺，就得從頭練起！"
            }
        }
    }
}
