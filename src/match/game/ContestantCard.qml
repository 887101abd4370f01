import QtQuick
import engine
import ui

Plate {
    id: card

    // "Me", "0" or "1".
    required property string who
    readonly property string name: "Competitor" + who
    readonly property string iconName: who === "Me" ? who : name
    readonly property alias portrait: face.source

    component ValueIcon: Picture {
        property int line

        y: line * 108
        width: 92
        height: 92
    }
    component ValueBar: Bar {
        property int row

        x: 108
        y: row * 108 + 18
        width: 470
    }
    component ValueTitle: Label {
        property int line

        x: 100
        y: line * 108 + 16
        size: Theme.small
        color: Theme.slate
    }
    component LeaderMark: ValueIcon {
        x: 592
        source: "Item/crown"
    }

    objectName: "Row_" + who
    x: 36
    width: 997
    height: 496

    Picture { id: face; objectName: "Image_" + card.name; x: 28; y: 30; width: 232; height: 232 }
    Plate {
        x: 56; y: 236; width: 176; height: 72; radius: 36; line: 7; drop: 0; color: Theme.gold

        Label { x: 24; y: 6; text: "Lv."; size: Theme.small }
        Label { objectName: "Text_" + card.name + "_Level"; x: 86; y: 1; width: 66; size: 46 }
    }
    Picture { objectName: "Image_" + card.name + "Status"; x: 40; y: 40; width: 210; height: 210 }
    Tag { objectName: "Image_" + card.name + "_IsRootingFor"; x: 44; y: 336; text: "應援加持"; color: Theme.deepRed; drop: 0 }
    Plate {
        objectName: "Image_" + card.name + "Tag"
        x: 28; y: 462; width: hashtag.width + 56; height: 72; radius: 36; drop: 0; line: 6
        visible: false
        color: Qt.colorEqual(Theme.textOn(hashtag.color), Theme.white) ? Theme.white : Theme.ink

        Label { id: hashtag; objectName: "Text_" + card.name + "Tag"; anchors.centerIn: parent; size: Theme.small }
    }
    Label {
        objectName: "Text_" + card.name + "_Nickname"
        x: 290; y: 22; width: 670; height: 122
        size: Theme.large
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
    }
    Item {
        x: 286
        y: 150

        Item {
            objectName: "Panel_" + card.name + "Value_Simple"

            ValueIcon { objectName: "Image_" + card.iconName + "SupporterIcon_Simple"; line: 0 }
            ValueIcon { objectName: "Image_" + card.iconName + "FundsIcon_Simple"; line: 1 }
            ValueIcon { objectName: "Image_" + card.iconName + "VoterateIcon_Simple"; line: 2 }
            ValueBar { objectName: "Slider_" + card.name + "Supporter"; row: 0 }
            ValueBar { objectName: "Slider_" + card.name + "Funds"; row: 1; fillColor: Theme.gold }
            ValueBar { objectName: "Slider_" + card.name + "Voterate"; row: 2; fillColor: Theme.teal }
        }
        Item {
            objectName: "Panel_" + card.name + "Value"
            visible: false

            ValueIcon { objectName: "Image_" + card.iconName + "SupporterIcon"; line: 0 }
            ValueIcon { objectName: "Image_" + card.iconName + "FundsIcon"; line: 1 }
            ValueIcon { objectName: "Image_" + card.iconName + "VoterateIcon"; line: 2 }
            ValueTitle { text: "支持者"; line: 0 }
            ValueTitle { text: "資金"; line: 1 }
            ValueTitle { text: "投票率"; line: 2 }
            NumberPanel { objectName: "Panel_" + card.name + "_Supporter"; x: 230; y: 6; width: 350; size: Theme.body; alignment: Qt.AlignRight }
            NumberPanel { objectName: "Panel_" + card.name + "_Funds"; x: 190; y: 114; width: 390; size: Theme.body; alignment: Qt.AlignRight }
            PercentagePanel { objectName: "Panel_" + card.name + "_Voterate"; x: 230; y: 222; width: 350; size: Theme.body; alignment: Qt.AlignRight }
        }
        LeaderMark { objectName: "Image_" + card.name + "SupporterTop1"; line: 0 }
        LeaderMark { objectName: "Image_" + card.name + "FundsTop1"; line: 1 }
        LeaderMark { objectName: "Image_" + card.name + "VoterateTop1"; line: 2 }
    }
}
