import QtQuick
import engine

// Something the player holds, such as tickets: its picture and a number.
Plate {
    property alias source: picture.source
    property alias text: label.text
    property alias imageName: picture.objectName
    property alias textName: label.objectName

    width: 440
    height: 130
    radius: height / 2
    color: Theme.white

    Picture {
        id: picture
        x: 34
        anchors.verticalCenter: parent.verticalCenter
        width: 110
        height: 92
        source: "Item/ticket"
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 150; rightMargin: 36 }
        size: Theme.large
        wrapMode: Text.NoWrap
    }
}
