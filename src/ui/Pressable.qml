import QtQuick
import engine

// A plate that sinks into its shadow while pressed. What is put inside sinks with it.
TapArea {
    id: area

    default property alias content: face.data
    property color color: Theme.paper
    property alias radius: face.radius
    readonly property color faceColor: interactable ? color : Theme.mist
    readonly property color textColor: interactable ? Theme.textOn(color) : Theme.slate

    Plate {
        id: face
        y: area.pressed ? Theme.drop - 4 : 0
        width: area.width
        height: area.height
        drop: Theme.drop - y
        color: area.faceColor
    }
}
