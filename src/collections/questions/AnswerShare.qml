import QtQuick
import ui

// An answer above the bar of its share.
Item {
    id: row

    required property int answer
    required property color tone

    width: parent.width
    height: 320

    Plate {
        id: box

        property bool big

        objectName: "Panel_Ans_" + row.answer
        y: 200 - height
        width: parent.width
        height: big ? 190 : 150
        line: 8
        drop: 0
        color: Theme.white

        Tag {
            x: 26
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.body
            drop: 0
            color: row.tone
            text: "ABC"[row.answer]
        }
        Label {
            objectName: "Text_Ans_" + row.answer
            anchors { fill: parent; leftMargin: 140; rightMargin: 36; topMargin: 8; bottomMargin: 8 }
            size: box.big ? 60 : Theme.large
            horizontalAlignment: Text.AlignLeft
            balanced: true
        }
    }
    Item {
        objectName: "Panel_Percentage_" + row.answer
        y: 198
        width: parent.width
        height: 96

        Bar {
            id: bar
            objectName: "Slider_Ans_" + row.answer
            fillName: "Image_Fill_" + row.answer
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 200
            height: 68

            // The fills are pale, so a line marks where one ends.
            Rectangle {
                x: bar.line + (bar.width - 2 * bar.line) * bar.value
                width: bar.line
                height: bar.height
                visible: bar.value > 0.02 && bar.value < 0.97
                color: Theme.ink
            }
        }
        Label {
            objectName: "Text_Percentage_" + row.answer
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            size: Theme.large
        }
    }
}
