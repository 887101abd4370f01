import QtQuick
import engine
import ui

Scene {
    // Says what the screen is waiting for.
    component Waiting: Scrim {
        property alias iconName: icon.objectName
        property alias textName: label.objectName
        property alias text: label.text

        visible: false
        dimness: 0.45

        Plate {
            anchors.centerIn: parent
            width: 900
            height: 520

            Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 70; width: 220; height: 220; color: Theme.blue; source: "Icon/cloud" }
            Label { id: label; y: 340; width: parent.width; size: 72 }
        }
    }
    component Box: Popup {
        property alias text: words.text
        property alias source: picture.source

        cardName: "Msgbox"
        closable: false

        Picture { id: picture; anchors.horizontalCenter: parent.horizontalCenter; y: 140; width: 300; height: 260 }
        Label { id: words; x: 70; y: 420; width: 1060; height: 280 }
    }
    component Choice: Button {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 940
    }

    Backdrop { color: Theme.pale(Theme.sky, 0.1); accent: Theme.pale(color, 0.45); centre: 0.28; scenery: "mountains" }

    SafeFrame {
        Header { text: "雲端存檔" }
        Item {
            id: main
            objectName: "Panel_Main"
            anchors { centerIn: parent; verticalCenterOffset: -80 }
            width: 1280
            height: 1760

            Item {
                objectName: "Panel_Anim"
                anchors.fill: parent

                Picture { x: 560; y: 30; source: "Decor/cloud_safe" }
                Picture { y: 90; width: 640; height: 640; source: "Candidate/portrait_8" }
                Plate {
                    y: 720
                    width: parent.width
                    height: 1040

                    Label { y: 50; width: parent.width; size: 76; text: "政績放雲端，換手機也不怕" }
                    Label {
                        objectName: "Text_NotConnect"
                        y: 560
                        width: parent.width
                        size: 58
                        text: "還沒有連結帳號。\n登入後，這些家當都能備份，\n再到別台裝置接著選。"

                        Row {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 50 }
                            spacing: 40

                            Repeater {
                                model: ["Candidate/icon_0", "Item/ticket", "Item/medal_1", "Item/pack"]

                                Picture { required property string modelData; width: 240; height: 260; source: modelData }
                            }
                        }
                    }
                    Item {
                        objectName: "Panel_Connect"
                        anchors.fill: parent

                        Plate {
                            x: 70
                            y: 220
                            width: 1140
                            height: 270
                            drop: 0
                            color: Theme.white

                            Label { x: 56; y: 36; color: Theme.slate; text: "上次備份" }
                            Label { objectName: "Text_UpdateTime"; x: 56; y: 116; size: 76 }
                            Picture { id: mark; objectName: "Image_Status"; x: 910; y: 45; width: 180; height: 180; visible: false }
                        }
                        MainButton { objectName: "Button_Save"; anchors.horizontalCenter: parent.horizontalCenter; y: 550; icon: "cloud"; text: "立刻備份" }
                    }
                    Label {
                        objectName: "Text_Notice"
                        x: 50
                        y: 820
                        width: 1180
                        height: 180
                        color: mark.visible && mark.source === "Status/success" ? Theme.ink : Theme.deepRed
                    }
                }
            }
        }
        Item {
            objectName: "Panel_LoginOut"
            anchors { horizontalCenter: parent.horizontalCenter; top: main.bottom; topMargin: 80 }
            width: 860
            height: 210

            MainButton { objectName: "Button_Login"; icon: "link"; text: "登入帳號" }
            Button { objectName: "Button_Logout"; anchors.centerIn: parent; color: Theme.white; icon: "exit"; text: "登出" }
        }
    }

    Waiting { objectName: "Panel_ConnectStatus"; iconName: "Image_ConnectIcon"; textName: "Text_Message" }
    Waiting { objectName: "Panel_SyncStatus"; text: "正在搬回進度..." }

    Box {
        objectName: "Panel_Msgbox_Upload"
        title: "要蓋掉嗎？"
        source: "Decor/cloud_safe"
        text: "雲端已經有一份存檔，\n這台裝置還沒有還原過它。\n蓋掉之後就救不回來了！"

        Choice { objectName: "Button_Upload"; y: 740; color: Theme.red; text: "確定蓋掉雲端存檔" }
        Choice { objectName: "Button_CancelUpload"; y: 950; color: Theme.white; text: "再想想" }
    }
    Box {
        objectName: "Panel_Msgbox_Sync"
        title: "找到存檔了"
        cardHeight: 1410
        source: "Decor/cloud_safe"
        text: "要把雲端的進度搬回來嗎？\n這台裝置的候選人、升級券和卡包\n會換成雲端的那一份。"

        Choice { objectName: "Button_Sync"; y: 740; color: Theme.red; text: "還原雲端進度" }
        Choice { objectName: "Button_Replace"; y: 950; text: "用這台的蓋掉雲端" }
        Choice { objectName: "Button_CancelSync"; y: 1160; color: Theme.white; text: "先不要" }
    }
    Box {
        objectName: "Panel_Msgbox_Reload"
        title: "還原完成"
        cardHeight: 990
        source: "Status/success"
        text: "原班人馬全部歸隊！\n重新開始遊戲，就能接著選。"

        Choice { objectName: "Button_Reload"; y: 740; color: Theme.red; text: "重新開始遊戲" }
    }
}
