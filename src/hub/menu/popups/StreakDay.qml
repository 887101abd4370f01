import QtQuick
import engine
import ui

// One day of the five-day streak. What is put inside is its prize.
Item {
    id: tile

    default property alias prize: picture.data
    required property int day
    required property int nextDay

    width: 248
    height: 380

    Plate {
        id: picture
        objectName: "Image_Day" + tile.day + "Reward"
        anchors.fill: parent
        radius: 36
        drop: 12
        color: tile.day === tile.nextDay ? Theme.gold : Theme.white
    }
    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        color: tile.day === tile.nextDay ? Theme.deepRed : Theme.night
        text: "第 " + tile.day + " 天"
    }
    Picture {
        objectName: "Image_Day" + tile.day + "RewardSuccess"
        anchors.centerIn: parent
        width: tile.height * 0.6
        height: width
        source: "Stamp/done"
    }
}
