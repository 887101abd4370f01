import QtQuick
import ui

Item {
    width: headline.x + headline.implicitWidth
    height: 116

    Tag {
        id: tag
        objectName: "Text_Title"
        x: 24
        anchors.verticalCenter: parent.verticalCenter
        drop: 0
        line: 0
        color: text === "八卦" ? "#FF9EC4" : Theme.gold
    }
    Label {
        id: headline
        objectName: "Text_Content"
        x: tag.x + tag.width + 20
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.white
    }
}
