import QtQuick

// A button with a text, an icon or both. Red is for the one main button of a screen.
Pressable {
    id: button

    property alias text: label.text
    property alias size: label.size
    property alias icon: symbol.name
    // Set on an ad's watch button while the device is offline, so that it can say why it waits.
    property bool needsNetwork: false
    // What a dimmed ad button says instead of its offer.
    readonly property string adWaitText: needsNetwork ? "連上網路才能看" : "廣告準備中…"

    width: Math.max(360, row.width + 140)
    height: 170
    radius: height / 2
    color: Theme.gold

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 20

        Icon {
            id: symbol
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            size: label.size * 1.25
            color: button.textColor
        }
        Label {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.large
            color: button.textColor
        }
    }
}
