import QtQuick
import "../outcome"

// Every panel of the cards in a match, each hidden until it is needed.
Item {
    anchors.fill: parent

    PackIntro {}
    RivalReport {}
    CardTable {}
    GiftChooser {}
    GiftThanks {}
    AmazingCardResultPanel {}
}
