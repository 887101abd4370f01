import QtQuick
import ui

LabScene {
    property int min: 100
    property int max: 999

    title: "AddScoreLabs"
    about: "十秒內平順地數到 50，或分五步跳到 999。"

    Label { objectName: "Text_Score"; anchors.centerIn: parent; size: 320; text: "0" }
    LabButtons {
        Button { objectName: "Button_Change"; text: "分五步跳" }
    }
}
