import QtQuick
import engine
import ui

Scrim {
    objectName: "Panel_UserSelection"
    visible: false

    component Face: Picture {
        width: 150
        height: 150
    }
    component Choice: Item {
        id: choice

        required property int index

        width: parent.width
        height: box.visible ? box.height + 150 : 0

        AnswerBox { id: box; index: choice.index; enabled: false; color: Theme.white }
        Row {
            x: 170
            y: box.height - 22
            spacing: 20
            visible: box.visible

            Face { objectName: "Image_Ans_" + choice.index + "_C_0" }
            Face { objectName: "Image_Ans_" + choice.index + "_C_1" }
            Face { objectName: "Image_Ans_" + choice.index + "_C_2" }
        }
    }

    Plate {
        objectName: "Panel_UserSelectionContent"
        anchors { centerIn: parent; verticalCenterOffset: -40 }
        width: 1320
        height: sheet.height + 230
        radius: 64

        Column {
            id: sheet
            x: 60
            y: 130
            width: 1200
            spacing: 16

            TypedText { x: 20; width: 1160 }
            Item { width: 1; height: 14 }
            Choice { index: 0 }
            Choice { index: 1 }
            Choice { index: 2 }
        }
        CardTitle {
            color: Theme.blue
            text: "大家怎麼選"
        }
        Button {
            objectName: "Btn_UserSelectionClose"
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            width: 520
            text: "原來如此"
        }
    }
}
