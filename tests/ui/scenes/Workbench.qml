import QtQuick
import engine
import ui

// One of everything that takes input or shows a value.
Scene {
    Stage {
        Actor {
            objectName: "Bubble"
            worldY: -4
            width: 256
            height: 256

            Collider { anchors.fill: parent }
        }
    }
    Button { objectName: "Button_Go"; x: 100; y: 100; text: "走" }
    Switch { objectName: "Toggle"; x: 700; y: 100 }
    TextField { objectName: "Field"; y: 400; width: 1000; maximumLength: 4 }
    NumberPanel { objectName: "Number"; y: 600 }
    PercentagePanel { objectName: "Percentage"; y: 700 }
    Label { objectName: "Text_Count"; y: 800 }
    Label { objectName: "Text_Wrapped"; y: 1700; width: 610; size: 60 }
    ScrollView {
        objectName: "List"
        y: 1000
        width: 1440
        height: 600
        contentHeight: 3000

        Button { objectName: "Button_First"; width: 1440; height: 600 }
        Button { objectName: "Button_Last"; y: 2800 }
    }
    Item { objectName: "Inset"; anchors.fill: parent }
    Popup { objectName: "Dialog" }
}
