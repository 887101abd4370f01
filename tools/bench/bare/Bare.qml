import QtQuick

Window {
    width: 540
    height: 960
    visible: true

    Text {
        anchors.centerIn: parent
        font.family: "Noto Sans CJK TC"
        font.pixelSize: 48
        text: "選"
    }
}
