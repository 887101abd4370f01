import QtQuick
import engine
import ui

// One contestant at the count.
Item {
    id: card

    required property string who
    property string iconsOf: who
    property alias color: plate.color
    property alias barColor: bar.fillColor

    objectName: "Panel_" + who
    width: 1340
    height: 590

    // Keeps the backdrop from showing through a dimmed card.
    Plate { anchors.fill: parent; visible: plate.opacity < 1; color: Theme.mist }
    Plate {
        id: plate
        objectName: `Panel_${card.who}Main`
        anchors.fill: parent

        Picture { objectName: "Image_" + card.who; x: 36; y: 34; width: 280; height: 360 }
        Plate {
            x: 86
            y: 338
            width: 180
            height: 70
            radius: 35
            line: 7
            drop: 0
            color: Theme.gold

            Row {
                anchors.centerIn: parent

                Label { text: "Lv."; size: Theme.small }
                Label { objectName: `Text_${card.who}_Level`; size: Theme.small }
            }
        }
        Picture {
            objectName: `Image_${card.who}_IsRootingFor`
            x: -16
            y: -26
            width: 140
            height: 140
            source: "Item/cheer"
        }
        Label {
            objectName: `Text_${card.who}_Nickname`
            x: 356
            y: 26
            width: 670
            height: 116
            size: Theme.large
            horizontalAlignment: Text.AlignLeft
        }
        NumberPanel {
            id: votes
            objectName: `Panel_${card.who}_TotalVote`
            x: 356
            y: 126
            width: Math.min(implicitWidth, 620)
            size: 108
            color: Theme.deepRed
        }
        Label { anchors.left: votes.right; anchors.leftMargin: 14; y: 186; text: "票" }
        Bar {
            id: bar
            objectName: "Slider_" + card.who
            x: 356
            y: 304
            width: 670
            height: 84
            fillName: "Fill Area"
        }
        PercentagePanel {
            objectName: `Panel_${card.who}_TotalVoterate`
            anchors.verticalCenter: bar.verticalCenter
            x: 1040
            width: 270
            size: 72
        }
        Rectangle { x: 36; y: 424; width: parent.width - 72; height: 5; color: Theme.mist }
        Row {
            x: 36
            y: 438

            TallyValue {
                width: 460
                iconName: `Image_${card.iconsOf}SupporterIcon`
                caption: "支持者"
                NumberPanel {
                    objectName: `Panel_${card.who}_Supporter`
                    width: parent.width
                    size: 48
                    alignment: Qt.AlignLeft
                }
            }
            TallyValue {
                width: 500
                iconName: `Image_${card.iconsOf}FundsIcon`
                caption: "資金"
                NumberPanel {
                    objectName: `Panel_${card.who}_Funds`
                    width: parent.width
                    size: 48
                    alignment: Qt.AlignLeft
                }
            }
            TallyValue {
                width: 320
                iconName: `Image_${card.iconsOf}VoterateIcon`
                caption: "投票率"
                PercentagePanel {
                    objectName: `Panel_${card.who}_Voterate`
                    width: parent.width
                    size: 48
                    alignment: Qt.AlignLeft
                }
            }
        }
    }
    Picture { id: mark; objectName: `Image_${card.who}WinOrLoseIcon`; x: 1040; y: -30; width: 320; height: 320 }
    Picture { objectName: `Image_${card.who}Status`; anchors.fill: mark; visible: false }
}
