import QtQuick
import engine
import ui

// A list screen: the way back, a title, how much has been collected, and a scrolling sheet of cells. What is put inside
// goes between the tally and the sheet.
SafeFrame {
    default property alias content: extras.data
    property alias title: header.text
    property alias titleColor: header.color
    property alias caption: caption.text
    property alias icon: icon.source
    property alias ownedName: tally.ownedName
    property alias totalName: tally.totalName
    property alias columns: cells.columns
    property alias cellHeight: cells.cellHeight

    Header { id: header; backName: "Btn_Back" }
    Picture {
        objectName: "Image_Host"
        anchors { right: parent.right; rightMargin: 44; bottom: summary.bottom; bottomMargin: Theme.line }
        z: 1
        width: 400
        height: 400
    }
    Plate {
        id: summary
        x: Theme.margin
        y: 250
        width: parent.width - 2 * x
        height: 210
        color: Theme.white

        Picture { id: icon; objectName: "Image_Icon"; x: 30; y: 20; width: 170; height: 170 }
        Label { id: caption; anchors.baseline: tally.baseline; x: 226; color: Theme.slate }
        Completion { id: tally; x: 226; y: 12; width: 720 }
    }
    Column {
        id: extras
        anchors { top: summary.bottom; topMargin: 48; left: summary.left; right: summary.right }
    }
    Plate {
        anchors {
            top: extras.bottom; bottom: parent.bottom; bottomMargin: Theme.margin
            left: summary.left; right: summary.right
        }

        ScrollView {
            objectName: "ScrollView"
            anchors { fill: parent; margins: Theme.line }
            contentHeight: Math.ceil(cells.count / cells.columns) * (cells.cellHeight + cells.rowSpacing) + 2 * cells.y

            Grid {
                id: cells

                // Known before the cells are made, so that the list does not grow under the finger.
                property int count
                property real cellHeight

                objectName: "Panel_Items"
                x: 38
                y: 36
                columnSpacing: 24
                rowSpacing: 44
            }
        }
    }
}
