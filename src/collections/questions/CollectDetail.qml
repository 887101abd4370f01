import QtQuick
import engine
import ui

Scene {
    id: scene

    property bool ofEvents
    property int candidate

    component ViewTab: Button {
        property bool checked
        property color tone

        width: 620
        height: 180
        color: checked ? tone : Theme.white
        icon: checked ? "check" : ""
    }

    // Covers the sheet while there are no shares to show.
    component Notice: TapArea {
        property alias source: picture.source
        property alias headline: headline.text
        property alias text: advice.text

        visible: false
        interactable: false

        Plate { anchors.fill: parent; radius: 64 }
        Column {
            anchors.centerIn: parent
            spacing: 30

            Picture { id: picture; width: 1200; height: 760 }
            Label { id: headline; width: 1200; size: Theme.title }
            Label { id: advice; width: 1200; color: Theme.slate }
        }
    }

    Backdrop {
        color: Theme.pale(scene.ofEvents ? Theme.red : Theme.teal, 0.2)
        centre: 0.12
        scenery: scene.ofEvents ? "night_market" : "town"
    }

    SafeFrame {
        Item {
            anchors.centerIn: parent
            width: parent.width
            height: 2500

            Picture {
                anchors { right: sheet.right; bottom: sheet.top; bottomMargin: -Theme.line }
                width: 460
                height: 460
                source: "Candidate/portrait_" + scene.candidate
            }
            Picture {
                objectName: "Image_Title"
                x: 80; y: 230; width: 220; height: 220

                Banner {
                    x: 230
                    anchors.verticalCenter: parent.verticalCenter
                    width: number.width + 110
                    color: Theme.gold

                    Row {
                        id: number
                        anchors.centerIn: parent
                        spacing: 12

                        Label { size: Theme.title; text: scene.ofEvents ? "事件" : "第" }
                        Label { objectName: "Text_Title"; size: Theme.title }
                        Label { size: Theme.title; visible: !scene.ofEvents; text: "題" }
                    }
                }
            }
            DetailItem {
                id: sheet
                objectName: "DetailItem"
                anchors { centerIn: parent; verticalCenterOffset: 100 }
                candidateIcon: "Candidate/icon_" + scene.candidate
            }
            Notice {
                objectName: "Panel_DataLoading"
                anchors.fill: sheet
                source: "Voting/character_0"
                headline: "民調進行中……"
                text: "正在挨家挨戶打電話，請稍候"
            }
            Notice {
                objectName: "Panel_NoData"
                anchors.fill: sheet
                source: "Voting/station"
                headline: "這裡還沒有人來投票"
                text: "這一題還查不到大家的答案，\n確認一下網路，晚點再來問問看！"
            }
            Row {
                objectName: "Panel_Toggle"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 2280
                spacing: 40

                ViewTab { objectName: "Toggle_Me"; checked: true; tone: "#FFF200"; text: "我的選擇" }
                ViewTab { objectName: "Toggle_Group"; tone: Theme.sky; text: "大家的選擇" }
            }
        }
        BackButton { objectName: "Btn_Back" }
    }
}
