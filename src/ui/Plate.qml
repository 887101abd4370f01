import QtQuick
import engine

// The outlined, shadowed card that nearly everything sits on.
Slab {
    color: Theme.paper
    lineColor: Theme.ink
    line: Theme.line
    radius: Theme.radius
    drop: Theme.drop
}
