import QtQuick

// The top of a screen that has a way back. It goes in a SafeFrame.
Item {
    property alias text: banner.text
    property alias color: banner.color
    property alias backName: back.objectName

    width: parent.width
    height: 250

    BackButton { id: back; objectName: "Button_Back" }
    Banner {
        id: banner
        objectName: "Text_Title"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: back.verticalCenter
        visible: text !== ""
        size: 80
    }
}
