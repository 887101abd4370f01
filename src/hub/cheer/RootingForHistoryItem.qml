import QtQuick
import engine
import ui

// One past week: its top three, first place first, and what the papers made of it.
Item {
    id: row

    required property int week
    required property list<int> candidates
    required property list<int> points
    property alias date: date.text
    property alias headline: headline.text

    component Place: Item {
        id: place

        required property int rank
        required property int candidate
        required property int score
        readonly property string suffix: ["1st", "2nd", "3rt"][rank - 1]

        width: 420
        height: 180

        Picture { objectName: "Image_Icon_" + place.suffix; width: 180; height: 180; source: "Candidate/icon_" + place.candidate }
        Picture { x: 236; width: 100; height: 100; source: "Item/medal_" + place.rank }
        Label { objectName: "Text_Point_" + place.suffix; x: 186; y: 100; width: 200; text: place.score }
    }

    objectName: "Week_" + week
    width: 1330
    height: 440

    Plate {
        objectName: "Panel_Anim"
        anchors.fill: parent

        Tag { objectName: "Text_Week"; x: 36; y: -24; size: Theme.body; text: "第 " + row.week + " 週" }
        Label {
            id: date
            objectName: "Text_Date"
            anchors { right: parent.right; rightMargin: 48 }
            y: 26
            size: Theme.small
            color: Theme.slate
        }
        Label { id: headline; x: 48; y: 104; size: 56 }
        Row {
            x: 48
            y: 216

            Place { rank: 1; candidate: row.candidates[0]; score: row.points[0] }
            Place { rank: 2; candidate: row.candidates[1]; score: row.points[1] }
            Place { rank: 3; candidate: row.candidates[2]; score: row.points[2] }
        }
    }
}
