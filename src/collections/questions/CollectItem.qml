import QtQuick
import ui
import "../album"

// A question in the list.
Pressable {
    width: 230
    height: 190
    radius: 40
    color: Theme.gold

    Label { objectName: "Text_ID"; anchors.centerIn: parent; size: 80 }
    Icon { objectName: "Image_Like"; x: 12; y: 6; size: 52; name: "heart"; color: Theme.deepRed }
    NewMark {}
}
