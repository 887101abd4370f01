import QtQuick
import engine
import ui

// A candidate's poster above their values and the button that raises them.
Plate {
    id: card

    property color theme: Theme.mist

    width: 1320
    radius: 64

    Plate {
        id: poster

        objectName: "BackgroundColor"
        x: 40
        y: 40
        width: parent.width - 80
        height: parent.height - 1280
        radius: 24
        drop: 0
        color: card.theme

        Pattern {
            objectName: "Image_BackgroundNormal"
            anchors { fill: parent; margins: Theme.line }
            color: Theme.pale(card.theme, 0.3)
            accent: Theme.pale(card.theme, 0.55)
            centre: 0.55
        }
        Pattern {
            objectName: "Image_BackgroundMaxLevel"
            anchors { fill: parent; margins: Theme.line }
            color: Theme.gold
            accent: Theme.pale(color, 0.55)
            centre: 0.55

            Picture { x: 70; y: 190; rotation: -12; source: "Item/crown" }
            Picture { x: 90; y: parent.height - 300; source: "Particle/sparkle" }
            Picture { x: parent.width - 150; y: parent.height - 440; source: "Particle/sparkle" }
        }
        Picture { objectName: "Image_Flash"; anchors.centerIn: parent; opacity: 0; source: "Upgrade/flash" }
        Picture {
            objectName: "ImageCharacter"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.line }
            width: Math.min(1040, parent.height - 60)
            height: width
            transformOrigin: Item.Bottom
        }
        LevelTag { objectName: "Panel_Level"; x: 34; y: 34; textName: "TextLevel"; size: Theme.title }
        Picture {
            objectName: "SelectIcon"
            anchors { right: parent.right; top: parent.top; margins: 30 }
            source: "Upgrade/played"
        }
        Banner { objectName: "TextName"; x: 20; anchors.verticalCenter: parent.bottom; color: Theme.white }
        Tag {
            objectName: "TextTag"
            anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.bottom }
            size: Theme.body
            color: Theme.night
        }
    }

    Item {
        anchors { top: poster.bottom; bottom: parent.bottom; left: parent.left; right: parent.right }
        anchors { leftMargin: 60; rightMargin: 60 }

        Row {
            x: 10
            y: 128
            spacing: 20

            Label { color: Theme.slate; text: "戰績" }
            Tally { textName: "TextWin"; size: Theme.body; unit: "勝" }
            Tally { textName: "TextLose"; size: Theme.body; unit: "敗" }
        }
        Row {
            objectName: "Panel_NextUpgradeLevel"
            anchors { right: parent.right; rightMargin: 20 }
            y: 128

            Label { color: Theme.deepRed; text: "Lv." }
            Tally { textName: "Text_Upgrade_Level"; size: Theme.body; unit: "可增加"; color: Theme.deepRed }
        }
        Column {
            y: 216
            width: parent.width
            spacing: 16

            GrowthRow {
                source: "Value/supporter"
                title: "支持者"
                value: NumberPanel { objectName: "Panel_Supporter"; anchors.fill: parent }
                gain: NumberPanel {
                    objectName: "Panel_Supporter_NextUpgrade"
                    anchors.fill: parent
                    alignment: Qt.AlignLeft
                    size: Theme.body
                    color: Theme.deepRed
                }
            }
            GrowthRow {
                source: "Value/funds"
                title: "資金"
                value: NumberPanel { objectName: "Panel_Funds"; anchors.fill: parent }
                gain: NumberPanel {
                    objectName: "Panel_Funds_NextUpgrade"
                    anchors.fill: parent
                    alignment: Qt.AlignLeft
                    size: Theme.body
                    color: Theme.deepRed
                }
            }
            GrowthRow {
                source: "Value/voterate"
                title: "投票率"
                value: PercentagePanel { objectName: "Panel_Voterate"; anchors.fill: parent }
                gain: PercentagePanel {
                    objectName: "Panel_Voterate_NextUpgrade"
                    anchors.fill: parent
                    alignment: Qt.AlignLeft
                    size: Theme.body
                    color: Theme.deepRed
                }
            }
        }
        Label {
            objectName: "Text_MatchWarning"
            y: 662
            width: parent.width
            size: Theme.small
            color: Theme.deepRed
            text: "注意：升級會結束這位候選人還沒選完的那一場"
        }
        Item {
            id: offer

            objectName: "UpgradeButton"
            y: 732
            width: parent.width
            height: 220

            Pressable {
                id: buy

                objectName: "Button_Upgrade"
                anchors.fill: parent
                radius: height / 2
                color: Theme.red

                PriceFace { side: "Up"; visible: !buy.pressed; color: Theme.white }
                PriceFace { side: "Down"; visible: buy.pressed; color: Theme.gold }
            }
        }
        Banner {
            objectName: "Text_WhenMaxLevel"
            anchors.centerIn: offer
            size: 76
            color: Theme.gold
            text: "已達最高等級，再升就成仙了"
        }
        Row {
            objectName: "TotalTicket"
            anchors { left: parent.left; leftMargin: 20; verticalCenter: choice.verticalCenter }
            spacing: 14

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 110; height: 74; source: "Item/ticket" }
            Label { color: Theme.slate; text: "持有" }
            Tally { textName: "Text_TicketCount"; size: Theme.body; unit: "張" }
        }
        Item {
            id: choice

            anchors.right: parent.right
            y: 1010
            width: 580
            height: 164

            Item {
                objectName: "SelectBtn"
                anchors.fill: parent

                Button { objectName: "Button_Select"; anchors.fill: parent; text: "換這位上場" }
            }
            Row {
                objectName: "SelectedBtn"
                anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
                spacing: 14

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "check"; color: Theme.deepRed }
                Label { size: Theme.large; text: "目前上場中" }
            }
        }
    }

    Item {
        objectName: "UpgradeEffects"
        anchors.fill: poster
        visible: false

        Item { objectName: "Panel_Confetti"; anchors.fill: parent }
        Banner {
            objectName: "Text_Shout"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 60 }
            rotation: -5
        }
    }
}
