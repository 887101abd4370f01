import QtQuick
import engine
import ui

Popup {
    id: tips

    property bool hasDeadline

    component Tip: Item {
        property alias source: picture.source
        property alias title: title.text
        property alias text: body.text

        width: 1100
        height: 250

        Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; width: 190; height: 190 }
        Label { id: title; x: 230; size: Theme.large; color: Theme.deepRed }
        Label { id: body; x: 230; y: 100; size: 46; horizontalAlignment: Text.AlignLeft }
    }

    objectName: "Panel_Tips"
    title: "應援怎麼玩？"
    cardName: "Tips"
    closeName: "Button_TipsClose"
    cardWidth: 1240
    cardHeight: column.height + 210

    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        spacing: 44

        Tip { source: "Item/cheer"; title: "邊選邊集氣"; text: "每答一題加 1 點，當選再加 3 點，\n全部算給你正在挺的候選人。" }
        Tip { source: "Emoji/💖"; title: "愛要大聲喊"; text: "看一段廣告直接加 30 點。\n喉嚨要休息，每 12 小時一次。" }
        Tip { source: "Item/crown"; title: "前三名贏在起跑點"; text: "每場選戰一開局就有加成。\n小心，對手上榜也照樣有！" }
        Tip { source: "Emoji/📋"; title: "記得回來看榜"; text: "加成照你上次看到的名次算，\n衝完點數就回來更新一下。" }
        CheerTimeLeft { anchors.horizontalCenter: parent.horizontalCenter; visible: tips.hasDeadline; suffix: "Tips" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 36

            Label { anchors.verticalCenter: parent.verticalCenter; text: "我懂了，下次不用再說" }
            Switch { objectName: "TipToggle" }
        }
    }
}
