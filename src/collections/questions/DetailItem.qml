import QtQuick
import engine
import ui

// The sheet with a question, its answers' shares and their total.
Plate {
    id: sheet

    property int rows: 3
    property alias candidateIcon: icon.source

    width: 1320
    height: rows < 3 ? 1470 : 1726
    radius: 64

    Plate {
        objectName: "Panel_Quiz"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 50 }
        // Not taken from the column below, whose height comes a frame after the question's lines are evened out.
        height: sheet.rows < 3 ? 520 : 456
        drop: 0
        color: Theme.night

        // Never seen: it holds the whole question, so that the typed copy neither moves nor changes size.
        Label {
            id: whole
            objectName: "Text_Quiz_Size"
            anchors { fill: parent; margins: 56; topMargin: 30; bottomMargin: 50 }
            size: 72
            color: "transparent"
            horizontalAlignment: Text.AlignLeft
            balanced: true

            Label {
                objectName: "Text_Quiz_Real"
                x: (whole.width - whole.contentWidth) / 2
                y: (whole.height - whole.contentHeight) / 2
                width: whole.width - whole.rightPadding
                size: whole.rich ? whole.size : whole.fontInfo.pixelSize
                fontSizeMode: Text.FixedSize
                color: Theme.white
                horizontalAlignment: Text.AlignLeft
            }
        }
        LikeToggle { objectName: "Btn_QuizLike"; x: parent.width - 170; y: parent.height - 86 }
    }
    Column {
        objectName: "Panel_MainData"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 50; bottomMargin: 36 }

        AnswerShare { answer: 0; tone: Theme.deepRed }
        AnswerShare { answer: 1; tone: Theme.teal }
        AnswerShare { answer: 2; tone: Theme.blue; visible: sheet.rows > 2 }
        Item {
            objectName: "Panel_TotalAnswered"
            width: parent.width
            height: 170

            Row {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                spacing: 20

                Picture { id: icon; objectName: "Image_SelectedCandidateIcon"; width: 160; height: 160 }
                Label { objectName: "Text_TotalAnswered_Front"; height: 160 }
                Label { objectName: "Text_TotalAnswered"; height: 150; size: 80; color: Theme.deepRed }
                Label { objectName: "Text_TotalAnswered_Back"; height: 160 }
            }
        }
    }
}
