import QtQuick
import engine

// Scrolls up and down by drag, flick and wheel. Give it a contentHeight.
Flickable {
    id: view

    clip: true
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    // Qt's defaults are meant for pixels, and a canvas unit is about a third of one.
    maximumFlickVelocity: 9000
    flickDeceleration: 5000

    // A Flickable's own wheel goes by the time between notches, and a single one hardly moves it.
    WheelHandler {
        readonly property real unitsPerNotch: 260

        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: event => {
            const wanted = view.contentY - event.angleDelta.y / 120 * unitsPerNotch
            view.cancelFlick()
            view.contentY = Math.max(0, Math.min(wanted, view.contentHeight - view.height))
        }
    }
    Slab {
        parent: view
        x: view.width - width - 8
        y: view.visibleArea.yPosition * view.height
        width: 14
        height: Math.round(view.visibleArea.heightRatio * view.height)
        visible: view.contentHeight > view.height
        radius: 7
        color: Theme.ink
        opacity: 0.45
    }
}
