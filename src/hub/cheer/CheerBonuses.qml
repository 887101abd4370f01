import QtQuick
import engine
import ui

Row {
    component Bonus: Inset {
        id: bonus

        required property string stat
        property alias text: label.text

        objectName: "Panel_Bouns_Main_" + stat
        width: 530
        height: 110
        radius: height / 2

        Picture { objectName: "Image_Bouns_" + bonus.stat; x: 28; y: 12; width: 86; height: 86 }
        Label { id: label; x: 126; height: parent.height; size: 44 }
    }

    spacing: 16

    Label { height: 110; size: Theme.small; text: "開局加成" }
    Bonus {
        stat: "Supporter"
        text: "支持者"

        NumberPanel { objectName: "Panel_Bouns_Supporter"; x: 266; y: 12; width: 236; size: 56; color: Theme.deepRed }
    }
    Bonus {
        stat: "Voterate"
        text: "投票率"

        PercentagePanel { objectName: "Panel_Bouns_Voterate"; x: 266; y: 12; width: 236; size: 56; color: Theme.deepRed }
    }
    Bonus {
        stat: "Funds"
        text: "資金"

        NumberPanel { objectName: "Panel_Bouns_Funds"; x: 246; y: 12; width: 256; size: 56; color: Theme.deepRed }
    }
}
