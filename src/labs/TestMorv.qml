import QtQuick
import ui

LabScene {
    title: "TestMorv"
    about: "大數字和百分比往上跑的樣子。"

    NumberPanel { objectName: "TestPanel"; anchors { centerIn: parent; verticalCenterOffset: -300 } size: Theme.huge }
    PercentagePanel { objectName: "TestPanel2"; anchors { centerIn: parent; verticalCenterOffset: 100 } size: Theme.huge }
    LabButtons {
        Button { objectName: "Button_NumberAnim"; text: "數字" }
        Button { objectName: "Button_PercentageAnim"; text: "百分比" }
        Button { objectName: "Button_tesjff"; text: "位置" }
    }
}
