import QtQuick
import engine

// Text. With only a width it wraps and grows downwards. With a height too it shrinks into that box, and with
// Text.NoWrap onto one line, but never below Theme.small. A line is about 1.45 times its size high.
Text {
    id: label

    property int size: Theme.body
    // Set by Text::SetRichText; all other text is shown as it stands.
    property bool rich: false
    // Up to four lines are evened out, and break after punctuation where they can.
    property bool balanced: centred && wrapMode !== Text.NoWrap
    readonly property bool centred: horizontalAlignment === Text.AlignHCenter

    color: Theme.ink
    font.family: "Noto Sans CJK TC"
    font.bold: true
    font.pixelSize: size
    fontSizeMode: wrapMode === Text.NoWrap ? Text.Fit : Text.VerticalFit
    minimumPixelSize: Theme.small
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    textFormat: rich ? Text.RichText : Text.PlainText
    leftPadding: centred ? rightPadding : 0
    rightPadding: balanced && !rich ? Typesetter.spareWidth(label, text, width, size) / (centred ? 2 : 1) : 0
}
