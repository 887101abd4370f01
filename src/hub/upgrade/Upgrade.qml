import QtQuick
import engine
import ui

Scene {
    Backdrop {
        kind: Pattern.Stripes
        color: Theme.blue
        accent: Theme.pale(color, 0.1)
        // Only a tall screen has room for it below the tiles.
        scenery: height > 3200 ? "town" : ""
    }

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

                // Those who start locked come last.
                UpgradeTile { candidate: 0; height: grid.tileHeight }
                UpgradeTile { candidate: 1; height: grid.tileHeight }
                UpgradeTile { candidate: 2; height: grid.tileHeight }
                UpgradeTile { candidate: 3; height: grid.tileHeight }
                UpgradeTile { candidate: 4; height: grid.tileHeight }
                UpgradeTile { candidate: 7; height: grid.tileHeight }
                UpgradeTile { candidate: 12; height: grid.tileHeight }
                UpgradeTile { candidate: 5; height: grid.tileHeight }
                UpgradeTile { candidate: 6; height: grid.tileHeight }
                UpgradeTile { candidate: 14; height: grid.tileHeight }
                UpgradeTile { candidate: 8; height: grid.tileHeight }
                UpgradeTile { candidate: 11; height: grid.tileHeight }
                UpgradeTile { candidate: 13; height: grid.tileHeight }
                UpgradeTile { candidate: 9; height: grid.tileHeight }
                UpgradeTile { candidate: 10; height: grid.tileHeight }
            }
        }
    }
}
