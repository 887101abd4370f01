import QtQuick
import ui

// What someone in the crowd makes of an answer. It takes no room while it has no text.
Item {
    id: comment

    property string kind
    property alias face: face.symbol
    property alias color: bubble.color
    property bool faceOnRight: false

    objectName: "Panel_" + kind + "Comment"
    width: parent.width
    height: label.text !== "" ? 204 : 0
    visible: height > 0

    Item {
        objectName: "Image"
        anchors { fill: parent; topMargin: 24 }

        Emoji {
            id: face
            x: comment.faceOnRight ? parent.width - width : 0
            anchors.verticalCenter: parent.verticalCenter
            size: 144
        }
        SpeechBubble {
            id: bubble
            x: comment.faceOnRight ? 0 : 200
            width: parent.width - 200
            height: parent.height
            drop: 0
            tailEdge: comment.faceOnRight ? Qt.RightEdge : Qt.LeftEdge
        }
    }
    Label {
        id: label
        objectName: "Text_" + comment.kind + "Comment"
        x: bubble.x + 36
        y: 36
        width: bubble.width - 72
        height: 156
    }
}
