import QtQuick
import ui

// A card of the profile that can slide in, with a tab for its title.
Item {
    default property alias content: card.data
    property alias title: tab.text
    property alias tabColor: tab.color

    width: 1320

    Item {
        objectName: "Panel_Anim"
        anchors.fill: parent

        Plate { id: card; anchors.fill: parent }
        Tag { id: tab; x: 44; anchors.verticalCenter: parent.top; size: Theme.body }
    }
}
