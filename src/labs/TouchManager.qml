import QtQuick
import engine
import ui

LabScene {
    title: "TouchManager"
    about: "按住舞台上的東西，看看點到了誰。"

    component Target: Actor {
        width: 480
        height: 480

        Collider { anchors.fill: parent }
    }

    Stage {
        Target { objectName: "Bubble"; worldX: -1.2; worldY: 1.2; source: "Stage/bubble_left" }
        Target { objectName: "Box"; worldX: 1.2; worldY: 0; source: "Voting/box" }
        Target { objectName: "Bear"; worldX: -1.2; worldY: -1.4; source: "Candidate/icon_0" }
    }
}
