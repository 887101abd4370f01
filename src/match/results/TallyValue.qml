import QtQuick
import engine
import ui

// A value's icon and caption at the foot of a TallyCard. Its number goes inside.
Item {
    default property alias number: slot.data
    property alias iconName: icon.objectName
    property alias caption: caption.text

    height: 130

    Picture { id: icon; y: 12; width: 108; height: 108 }
    Label { id: caption; x: 120; size: Theme.small; color: Theme.slate }
    Item { id: slot; x: 120; y: 52; width: parent.width - 136 }
}
