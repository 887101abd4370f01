import QtQuick

IconButton {
    x: Theme.margin
    y: 40
    icon: "back"
}
