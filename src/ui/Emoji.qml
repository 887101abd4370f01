import QtQuick
import engine

Picture {
    property string symbol
    property real size: 128

    width: size
    height: size
    source: symbol ? "Emoji/" + symbol : ""
}
