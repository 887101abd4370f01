import QtQuick

Pressable {
    id: button

    property alias icon: symbol.name

    width: 160
    height: width
    radius: width / 2
    color: Theme.white

    Icon {
        id: symbol
        anchors.centerIn: parent
        size: button.width * 0.56
        color: button.textColor
    }
}
