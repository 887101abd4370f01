import QtQuick

Button {
    width: 860
    height: 210
    size: Theme.title
    color: Theme.red
}
