import QtQuick
import engine
import ui

Scene {
    component Tags: Flow {
        property color clickColor

        x: 50
        y: 66
        width: 1220
        spacing: 16
    }

    Backdrop { kind: Pattern.Checks; color: Theme.pale(Theme.teal, 0.3); scenery: height > 3000 ? "town" : "" }

    SafeFrame {
        Header { text: "編輯名片" }
        Column {
            id: form
            objectName: "Panel_ProfileEditItem"
            anchors.centerIn: parent
            spacing: 76

            Section {
                height: 290
                title: "江湖上怎麼稱呼？"

                Picture { objectName: "Image_Candidate"; x: 44; y: 66; width: 180; height: 180 }
                TextField { id: nickname; objectName: "InputText"; x: 250; y: 70; width: 1020; size: 58; placeholder: "取個響亮的暱稱" }
                Tag { x: 1270 - width; y: -height / 2; color: Theme.white; drop: 0; text: nickname.text.length + " / " + nickname.maximumLength }
            }
            Section {
                height: 1176
                title: "你的地盤在哪裡？"
                tabColor: Theme.teal

                Tags { objectName: "Panel_Area"; clickColor: Theme.blue }
            }
            Section {
                height: 360
                title: "哪句話是你的年代？"
                tabColor: Theme.sky

                Tags { objectName: "Panel_Age"; clickColor: Theme.deepRed }
            }
        }
        Item {
            anchors { top: form.bottom; topMargin: 48 }
            width: parent.width
            height: 200

            MainButton { id: save; objectName: "Button_Update"; anchors.centerIn: parent; width: 640; height: 190; icon: "check"; text: "儲存" }
            Picture {
                objectName: "Image_Status"
                x: save.visible ? 1150 : (parent.width - width) / 2
                y: -20
                width: 150
                height: 150

                Tag { objectName: "Text_Status"; anchors.horizontalCenter: parent.horizontalCenter; y: 146; color: Theme.white }
            }
        }
    }
}
