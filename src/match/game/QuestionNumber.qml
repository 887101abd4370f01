import QtQuick
import ui

// Sits on the upper edge of a question's bubble.
Plate {
    x: 44
    y: -48
    width: words.width + 64
    height: 88
    radius: 44
    line: 8
    drop: 8
    color: Theme.gold

    Row {
        id: words
        anchors.centerIn: parent
        spacing: 8

        Label { text: "第"; size: 46 }
        Label { objectName: "Text_Number"; size: 46 }
        Label { text: "題"; size: 46 }
    }
}
