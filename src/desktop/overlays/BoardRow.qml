import QtQuick
import engine
import ui

// One place on a leaderboard.
Plate {
    id: row

    property int rank: 1
    property bool isPlayer: false

    y: (rank - 1) * 150
    width: 1110
    height: 132
    radius: 36
    line: 7
    drop: 0
    color: isPlayer ? Theme.gold : Theme.white

    Picture {
        x: 28
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 110
        source: row.rank <= 3 ? "Item/medal_" + row.rank : ""
    }
    Label { objectName: "Text_Rank"; x: 28; width: 110; height: parent.height; visible: row.rank > 3; text: row.rank }
    Tag {
        id: you
        x: 160
        anchors.verticalCenter: parent.verticalCenter
        visible: row.isPlayer
        drop: 0
        color: Theme.deepRed
        text: "你"
    }
    Label {
        objectName: "Text_Name"
        x: row.isPlayer ? you.x + you.width + 16 : 160
        width: score.x - x - 16
        height: parent.height
        horizontalAlignment: Text.AlignLeft
    }
    Label {
        id: score
        objectName: "Text_Score"
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
    }
}
