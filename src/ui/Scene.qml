import QtQuick
import engine

// The root of every scene and overlay. It keeps taps from whatever lies below.
TapArea {
    objectName: "Canvas"
    anchors.fill: parent
    interactable: false
    modal: true
}
