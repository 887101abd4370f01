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
    Icon { objectName: "Image_Like"; x: 16; y: 14; size: 56; name: "heart"; color: Theme.deepRed }
    NewMark {}
}
