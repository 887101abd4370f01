import QtQuick

// Text. Given a width it wraps; given a height too it shrinks to fit, never below Theme.small.
// A line is about 1.45 times its size high.
Text {
    property int size: Theme.body
    // Set by Text::SetRichText; all other text is shown as it stands.
    property bool rich: false

    color: Theme.ink
    font.family: "Noto Sans CJK TC"
    font.bold: true
    font.pixelSize: size
    fontSizeMode: Text.Fit
    minimumPixelSize: Theme.small
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    textFormat: rich ? Text.RichText : Text.PlainText
}
