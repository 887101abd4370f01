import QtQuick
import engine
import ui

// A hidden result card over its parent. What is put inside goes below the dotted line, `commentsHeight` high.
Scrim {
    id: panel

    default property alias comments: comments.data
    property alias commentsHeight: comments.height
    property alias title: banner.text
    property alias titleColor: banner.color
    // Room for a row of buttons between the card and its Done button.
    property real extrasHeight: 0
    property alias extras: extras.data

    visible: false
    dimness: 0.9

    Item {
        objectName: "Panel_ResultContent"
        anchors.centerIn: parent
        width: 1280
        height: done.y + done.height + 40

        // A spotlight, or dark fur would vanish in the shade.
        Slab {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            width: 680
            height: 680
            radius: 340
            color: Theme.pale(panel.titleColor, 0.7)
        }
        Picture {
            objectName: "Image_Candidate"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560
            height: 560
        }
        Plate {
            id: sheet
            y: 550
            width: parent.width
            height: comments.y + comments.height + 44
            radius: 64

            Column {
                id: values
                x: 50
                y: 116
                spacing: 18

                ValueChangeRow { value: "Supporter"; title: "支持者"; digits: NumberPanel {} }
                ValueChangeRow { value: "Funds"; title: "資金"; digits: NumberPanel {} }
                ValueChangeRow { value: "Voterate"; title: "投票率"; digits: PercentagePanel {} }
            }
            Row {
                objectName: "Image_DottedLine"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 818
                spacing: 24

                Repeater {
                    model: 20
                    Slab { width: 36; height: 10; radius: 5; color: Theme.slate }
                }
            }
            Item { id: comments; x: values.x; y: 836; width: 1180 }
            CardTitle {
                id: banner
                size: 76
            }
        }
        Picture { objectName: "Image_Status"; x: 850; y: 190; width: 460; height: 460 }
        Item { id: extras; y: sheet.y + sheet.height + 56; width: parent.width; height: panel.extrasHeight }
        MainButton {
            id: done
            objectName: "Btn_ResultDone"
            anchors.horizontalCenter: parent.horizontalCenter
            y: extras.y + extras.height
            text: "繼續"
        }
    }
}
