import QtQuick
import engine
import ui

// An envelope with a sheet in it. What is put inside is the letter, between its greeting and its closing.
Scene {
    default property alias content: body.data
    property alias color: backdrop.color
    property alias scenery: backdrop.scenery
    property alias title: title.text
    property alias subtitle: subtitle.text
    property alias remark: remark.text
    property alias greeting: greeting.text
    property alias closing: closing.text
    property alias postscript: postscript.text

    Backdrop { id: backdrop; centre: 0.55; buntingY: height / 2 - 1090 }

    Item {
        objectName: "Panel_Recipient"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 600

        Picture { objectName: "Image_Recipient"; x: 40; width: 600; height: 600 }
        SpeechBubble {
            x: 680
            y: 130
            width: 680
            height: 240
            tailEdge: Qt.LeftEdge

            Label { id: remark; anchors.centerIn: parent }
        }
    }

    SafeFrame {
        Column {
            objectName: "Text_Title"
            anchors { centerIn: parent; verticalCenterOffset: -560 }
            spacing: 56

            readonly property string text: title.text

            Banner { id: title; anchors.horizontalCenter: parent.horizontalCenter; size: 112 }
            Tag { id: subtitle; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.body; color: Theme.white }
        }
        TapArea {
            objectName: "Envelope"
            anchors { centerIn: parent; verticalCenterOffset: 130 }
            width: 1100
            height: 700

            Picture { objectName: "EnvelopeBack"; source: "Letter/envelope_back" }
            Plate {
                objectName: "Paper"
                anchors.centerIn: parent
                width: 1060
                height: 620
                radius: 20
                drop: 0
                color: "#FFFDF5"

                ScrollView {
                    objectName: "scrollRect"
                    x: Theme.line
                    y: Theme.line
                    width: parent.width - 2 * Theme.line
                    // It ends where the envelope's front hides the sheet's whole width.
                    height: parent.height - 290
                    contentHeight: sheet.height + 520

                    Column {
                        id: sheet

                        x: 66
                        y: 70
                        width: parent.width - 2 * x
                        spacing: 48

                        Paragraph { id: greeting; size: 72; font.bold: true; color: Theme.deepRed }
                        Column { id: body; width: parent.width; spacing: sheet.spacing }
                        Row {
                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: 30

                            Button { objectName: "Button_FB"; width: 430; icon: "play"; size: Theme.body; text: "看影片" }
                            Button { objectName: "Button_IG"; width: 430; icon: "camera"; size: Theme.body; text: "看照片" }
                        }
                        Paragraph { id: closing }
                        Paragraph { horizontalAlignment: Text.AlignRight; font.bold: true; text: "Tollivar 製作團隊　敬上" }
                        Paragraph { id: postscript; size: 46 }
                    }
                }
            }
            Picture { objectName: "EnvelopeFront"; source: "Letter/envelope_front" }
            Picture {
                objectName: "EnvelopeCover"
                y: 4
                transformOrigin: Item.Top
                source: "Letter/flap"

                Picture { objectName: "Seal"; x: 450; y: 280; source: "Letter/seal" }
            }
        }
        BackButton { objectName: "Btn_Back" }
        MainButton {
            objectName: "Btn_Read"
            anchors { centerIn: parent; verticalCenterOffset: 1135 }
            visible: false
            text: "已讀，不回！"
        }
    }
}
