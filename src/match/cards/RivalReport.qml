import QtQuick
import ui

// What the rivals did with their cards; its view is AmazingCardCompetitorUsedReceiver.
Scrim {
    id: report

    property bool locked: false

    objectName: "Panel_AmazingCardCompetitorUsed"
    visible: false
    dimness: 0.85

    Column {
        anchors.centerIn: parent
        spacing: 80

        Banner { anchors.horizontalCenter: parent.horizontalCenter; text: "對手有動作！"; color: Theme.blue }
        RivalReportRow { objectName: "Competitor0" }
        RivalReportRow { objectName: "Competitor1" }
        MainButton {
            objectName: "Button_CompetitorUsedClose"
            anchors.horizontalCenter: parent.horizontalCenter
            text: report.locked ? "跟監中……" : "知道了"
            color: report.locked ? Theme.mist : Theme.red
        }
    }
}
