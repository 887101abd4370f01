import QtQuick
import engine

LabScene {
    title: "DragDropScene"
    about: "拖著卡包走，放手後它會慢慢滑到定位。"

    TapArea {
        objectName: "Image_Drag"
        anchors.centerIn: parent
        width: pack.width
        height: pack.height

        Picture { id: pack; source: "Item/pack" }
    }
}
