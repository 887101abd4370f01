import QtQuick

Pressable {
    id: toggle

    property bool checked: false

    width: 130
    height: width
    radius: width / 2
    color: Theme.white

    Icon {
        anchors.centerIn: parent
        name: "heart"
        size: toggle.width * 0.6
        color: toggle.checked ? Theme.red : Theme.mist
    }
}
