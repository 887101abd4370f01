import QtQuick
import ui
import "../album"
import "../../match/cards"

// The picture of a card that is shared, 1300 by 1799.
Poster {
    color: Theme.teal

    AmazingCardFace { anchors.horizontalCenter: parent.horizontalCenter; y: -10; scale: 0.88 }
    Tag { x: 24; y: 560; rotation: -10; size: Theme.body; text: "我抽到了！" }
}
