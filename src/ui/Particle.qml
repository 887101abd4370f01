import QtQuick
import engine

// A loose picture at the centre of its parent, for code to send flying.
Picture {
    anchors.centerIn: parent
}
