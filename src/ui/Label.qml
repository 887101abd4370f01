import QtQuick

// Text. It shrinks to fit, never below Theme.small: into its box when it has a width and a height, onto one line when
// it has only a width. To wrap at full size and grow downwards, set fontSizeMode to Text.FixedSize.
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
