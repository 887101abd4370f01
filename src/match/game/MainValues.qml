import QtQuick
import engine
import ui

// The player's three values, along the top of the screen.
Item {
    objectName: "Panel_CandidateValue"
    width: parent.width

    component Pill: Plate {
        id: pill

        property string value
        property alias title: caption.text

        y: 24
        height: 150
        radius: 44
        color: Theme.white

        Picture { objectName: "Image_Main" + pill.value + "Icon"; x: 16; y: 22; width: 104; height: 104 }
        Label { id: caption; x: 126; y: 10; size: Theme.small; color: Theme.slate }
    }

    Pill {
        x: 20; width: 480; value: "Supporter"; title: "支持者"
        NumberPanel { objectName: "Panel_Supporter_Main"; x: 126; y: 54; width: 326; size: 58; alignment: Qt.AlignLeft }
    }
    Pill {
        x: 514; width: 540; value: "Funds"; title: "資金"
        NumberPanel { objectName: "Panel_Funds_Main"; x: 126; y: 54; width: 386; size: 58; alignment: Qt.AlignLeft }
    }
    Pill {
        x: 1068; width: 352; value: "Voterate"; title: "投票率"
        PercentagePanel { objectName: "Panel_Voterate_Main"; x: 126; y: 54; width: 198; size: 58; alignment: Qt.AlignLeft }
    }
    Tag {
        objectName: "Image_Main_IsRootingFor"
        anchors { right: parent.right; rightMargin: 196 }
        y: 160
        text: "應援加持中"
    }
}
