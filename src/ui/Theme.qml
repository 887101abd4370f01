pragma Singleton
import QtQuick

QtObject {
    readonly property color ink: "#00273A"
    readonly property color paper: "#FFF6E0"
    readonly property color white: "#FFFFFF"
    readonly property color red: "#E8443A"
    readonly property color green: "#1F9D55"
    readonly property color gold: "#FFC93C"
    readonly property color teal: "#2BB3A3"
    readonly property color sky: "#78F5FF"
    readonly property color night: "#123F52"
    readonly property color blue: "#4A66A8"
    // What is unavailable, and second-rank text on paper.
    readonly property color mist: "#C9D3D9"
    readonly property color slate: "#4C6470"
    // Red and green that are dark enough for small text on paper, or under it.
    readonly property color deepRed: "#C62F26"
    readonly property color deepGreen: "#14793F"

    readonly property int small: 40
    readonly property int body: 52
    readonly property int large: 64
    readonly property int title: 88
    readonly property int huge: 132

    readonly property int line: 10
    readonly property int drop: 18
    readonly property int radius: 48
    readonly property int margin: 48

    // Ink or white, whichever reads better on the colour.
    function textOn(ground: color): color {
        const luminance = 0.2126 * Math.pow(ground.r, 2.2) + 0.7152 * Math.pow(ground.g, 2.2)
                        + 0.0722 * Math.pow(ground.b, 2.2)
        return luminance < 0.24 ? white : ink
    }

    // The colour with a share of white mixed in.
    function pale(colour: color, share: real): color {
        return Qt.tint(colour, Qt.rgba(1, 1, 1, share))
    }
}
