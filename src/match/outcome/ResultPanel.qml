import QtQuick
import ui

// The result of an answer; its view is ResultReceiver.
OutcomeCard {
    id: panel

    property bool hasPicture: false

    objectName: "Panel_Result"
    title: "民調快報"
    commentsHeight: good.height + bad.height
    extrasHeight: 216
    extras: [
        Button {
            objectName: "Btn_UserSelection"
            x: panel.hasPicture ? 20 : 340
            width: 600
            text: "對手怎麼答"
            icon: "search"
            color: Theme.sky
        },
        Button { objectName: "Btn_EasterEgg"; x: 660; width: 600; text: "獨家畫面"; icon: "star" },
        MainButton {
            objectName: "Btn_ResultDone_Votingdate"
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom }
            text: "前進投票日！"
        }
    ]

    BystanderComment { id: good; kind: "Good"; face: "😍"; color: "#FFDDD2" }
    BystanderComment { id: bad; y: good.height; kind: "Bad"; face: "😒"; color: "#D5F0DC"; faceOnRight: true }
}
