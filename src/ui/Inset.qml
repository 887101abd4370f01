import QtQuick

// A flat white field on a plate.
Plate {
    line: 7
    drop: 0
    color: Theme.white
}
