import QtQuick
import ui

// A result scene's verdict, under a line that leads up to it.
Item {
    property alias lead: lead.text
    property alias leadName: lead.objectName
    property alias text: verdict.text
    property alias textName: verdict.objectName
    property alias color: verdict.color

    anchors.fill: parent

    Banner {
        id: verdict
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        size: 138
    }
    Tag { id: lead; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.large; color: Theme.paper }
}
