import QtQuick
import engine
import ui

// A group photo stuck into a letter.
Item {
    id: snapshot

    property var sprites: []
    property alias caption: caption.text
    property alias color: photo.color

    width: parent.width
    height: 470

    Plate {
        id: photo

        width: parent.width
        height: 380
        radius: 24
        drop: 0
        color: Theme.pale(Theme.sky, 0.4)

        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.line }
            spacing: -80

            Repeater {
                model: snapshot.sprites

                Picture {
                    required property string modelData

                    width: 340
                    height: 340
                    source: "Candidate/" + modelData
                }
            }
        }
    }
    Label { id: caption; y: 396; width: parent.width; size: Theme.small; color: Theme.slate }
}
