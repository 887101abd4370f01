import QtQuick
import engine

// Three candidates who cannot wait to start, cut off flat at the bottom.
Item {
    width: 1240
    height: 530

    Picture { y: 60; width: 470; height: 470; source: "Candidate/cheer_1" }
    Picture { x: 770; y: 60; width: 470; height: 470; source: "Candidate/cheer_7" }
    Picture { x: 355; width: 530; height: 530; source: "Candidate/win_12" }
}
