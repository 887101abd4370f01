import QtQuick
import ui

Popup {
    // Code dims the button of a switch that is off.
    component Setting: Column {
        id: setting

        property alias buttonName: button.objectName
        property alias icon: button.icon
        property string text

        spacing: 36

        IconButton { id: button; width: 320; color: Theme.teal }
        Label { width: button.width; size: 60; text: setting.text + (button.opacity < 1 ? "：關" : "：開") }
    }

    title: "設定"
    titleColor: Theme.blue
    cardName: "Setting"
    closeName: "Button_SettingClose"
    cardHeight: list.height + 240

    Column {
        id: list
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 860
        spacing: 52

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 140

            Setting { buttonName: "Button_Audio"; icon: "sound"; text: "音效" }
            Setting { buttonName: "Button_Vibrator"; icon: "vibrate"; text: "震動" }
        }
        Button { objectName: "Button_Egg"; width: parent.width; icon: "search"; text: "七個彩蛋在哪裡" }
        Button { objectName: "Button_PrivacyPolicy"; width: parent.width; color: Theme.white; icon: "link"; text: "隱私權政策" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Label { size: 44; color: Theme.slate; text: "Tollivar 版本" }
            Label { objectName: "Text_Version"; size: 44; color: Theme.slate }
        }
    }
}
