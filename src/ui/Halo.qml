import QtQuick
import engine

// A white rim that lifts a button off a busy picture. It goes inside a Pressable.
Slab {
    readonly property Slab face: parent as Slab

    z: -1
    anchors { fill: parent; margins: -22; bottomMargin: -22 - face.drop }
    radius: face.radius + 22
    color: Theme.white
    line: 6
    lineColor: Theme.ink
}
