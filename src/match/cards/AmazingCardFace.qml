import QtQuick
import engine
import ui

// One large card; its view is AmazingCardDetailReceiver. The share button hangs 260 below it.
Item {
    id: face

    property color cardColor: Theme.red
    property bool locked: false
    readonly property color textColor: Theme.textOn(ground.color)

    objectName: "AmazingCardFace"
    width: 1120
    height: 1720

    Item {
        objectName: "AmazingCardDetail"
        anchors.fill: parent

        Plate {
            id: ground
            objectName: "Image_Background"
            anchors.fill: parent
            radius: 72
            line: 12
            color: face.locked ? Theme.slate : face.cardColor
        }
        // The pale edge keeps a dark card apart from the dark behind it.
        Slab {
            anchors { fill: parent; margins: 10 }
            radius: 62
            line: 18
            lineColor: Theme.paper
            color: "transparent"
        }
        Picture {
            anchors.centerIn: picture
            width: 980
            height: 980
            source: "Decor/burst"
            opacity: 0.14
        }
        Label {
            objectName: "Text_DetailTitle"
            x: 70
            y: 56
            width: parent.width - 2 * x
            height: 160
            size: 104
            color: face.textColor
            wrapMode: Text.NoWrap
        }
        Stars { anchors.horizontalCenter: parent.horizontalCenter; y: 212; spacing: 8; size: 108 }
        Picture {
            id: picture
            objectName: "Image_DetailIcon"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 336
            width: 620
            height: 620
            visible: !face.locked
        }
        Label {
            objectName: "Text_DetailDescription"
            x: 90
            y: 962
            width: parent.width - 2 * x
            height: 244
            visible: !face.locked
            color: face.textColor
        }
        Plate {
            objectName: "Panel_Detail_Value"
            x: 62
            y: 1216
            width: parent.width - 2 * x
            height: 440
            visible: !face.locked
            drop: 0

            Column {
                anchors.centerIn: parent

                CardEffectRow { value: "Supporter"; title: "支持者" }
                CardEffectRow { value: "Voterate"; title: "投票率" }
                CardEffectRow { value: "Funds"; title: "資金" }
            }
        }
        Plate {
            objectName: "Image_Lock"
            anchors.centerIn: picture
            width: 540
            height: 540
            radius: 270
            visible: face.locked
            color: Theme.mist

            Icon { anchors.centerIn: parent; name: "lock"; size: 320 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 700

                Label { text: "Lv."; size: Theme.huge; color: Theme.gold }
                Label { objectName: "Text_LockLevel"; size: Theme.huge; color: Theme.gold }
            }
            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 920
                text: "這張卡還看不透，\n等級到了才抽得到。"
                size: Theme.large
                color: Theme.white
            }
        }
    }
    IconButton { objectName: "Button_DetailClose"; x: parent.width - 100; y: -70; visible: false; icon: "close" }
    Button {
        objectName: "Button_DetailShare"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height + 70
        width: 520
        visible: false
        text: "分享"
        icon: "share"
    }
}
