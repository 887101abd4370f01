import QtQuick
import engine
import ui

Scene {
    Backdrop { kind: Pattern.Stripes; color: Theme.blue; accent: Theme.pale(color, 0.1); scenery: "town" }

    SafeFrame {
        Header { text: "候選人特訓"; backName: "Btn_Back" }
        Counter { anchors { right: parent.right; rightMargin: Theme.margin } y: 55; width: 380; textName: "Ticket" }
        Label { y: 222; width: parent.width; color: Theme.white; text: "點一位來升級，或是換人上場" }

        Item {
            id: main

            objectName: "Panel_Main"
            anchors { fill: parent; topMargin: 320; bottomMargin: 50 }

            Grid {
                id: grid

                readonly property int tileHeight: Math.min(520, (main.height - 4 * rowSpacing) / 5)

                objectName: "Panel"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: 3
                columnSpacing: 24
                rowSpacing: 38

                Repeater {
                    // Those who start locked come last.
                    model: [0, 1, 2, 3, 4, 7, 12, 5, 6, 14, 8, 11, 13, 9, 10]

                    UpgradeTile {
                        required property int modelData

                        candidate: modelData
                        height: grid.tileHeight
                    }
                }
            }
        }
    }
}
