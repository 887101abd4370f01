import QtQuick
import engine
import ui
import "../album"

// The picture of a badge that is shared, 1270 by 1270.
Poster {
    color: Theme.gold
    buntingY: 0

    Picture { objectName: "Image_DetailIcon"; x: 355; y: 130; width: 560; height: 560 }
    Tag { x: 50; y: 300; rotation: -10; size: Theme.body; color: Theme.white; text: "狂賀！" }
    Tag { x: 930; y: 400; rotation: 8; size: Theme.body; color: Theme.white; text: "徽章到手" }
    Plate {
        x: 70; y: 770; width: 1130; height: 320

        Stars { objectName: "Panel_Detail_Difficult"; anchors.horizontalCenter: parent.horizontalCenter; y: 72; size: 70 }
        Label {
            objectName: "Text_DetailDescription"
            anchors { fill: parent; margins: 50; topMargin: 140; bottomMargin: 20 }
        }
    }
    Banner { objectName: "Text_DetailTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 660; size: 80 }
}
