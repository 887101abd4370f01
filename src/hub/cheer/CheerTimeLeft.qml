import QtQuick
import ui

Plate {
    id: plate

    // Ends the names of the three numbers.
    required property string suffix

    width: 1000
    height: 110
    radius: height / 2
    drop: 0
    color: Theme.night

    Row {
        anchors.centerIn: parent
        spacing: 14

        Label { color: Theme.paper; text: "應援倒數" }
        Label { objectName: "Text_CountDays_" + plate.suffix; color: Theme.gold }
        Label { color: Theme.paper; text: "天" }
        Label { objectName: "Text_CountHours_" + plate.suffix; color: Theme.gold }
        Label { color: Theme.paper; text: "小時" }
        Label { objectName: "Text_CountMins_" + plate.suffix; color: Theme.gold }
        Label { color: Theme.paper; text: "分" }
    }
}
