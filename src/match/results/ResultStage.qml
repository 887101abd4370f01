import QtQuick
import engine
import ui

// What the three result scenes share. What is put inside is the headline.
SafeFrame {
    default property alias headline: headline.data
    // What stands behind the candidate.
    property alias scenery: scenery.source
    property alias sceneryTint: scenery.color
    property alias sceneryOpacity: scenery.opacity
    property alias replayText: replay.text

    Picture {
        id: scenery
        anchors { horizontalCenter: parent.horizontalCenter; bottom: floor.top }
    }
    Picture {
        id: candidate
        objectName: "Image_Candidate"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: floor.top }
        width: Math.min(floor.y - 940, 1240)
        height: width
    }
    Rectangle {
        id: floor
        y: parent.height - 700
        width: parent.width
        height: 1000
        color: Theme.night

        Rectangle { width: parent.width; height: Theme.line; color: Theme.ink }
    }
    Item { objectName: "Particle_Normal"; anchors.fill: parent; visible: false }
    Item { objectName: "Particle_Money"; anchors.fill: parent; visible: false }
    Item {
        objectName: "Particle_Gloom"
        anchors.fill: parent
        visible: false

        Picture { objectName: "Crow"; x: parent.width; y: candidate.y + 60; source: "Particle/crow" }
    }
    Item {
        id: headline
        y: (170 + bubble.y - height) / 2
        width: parent.width
        height: 366
    }
    SpeechBubble {
        id: bubble
        objectName: "Image_Comment"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: candidate.top; bottomMargin: 36 }
        width: 1260
        height: 230

        // The comment is typed out, so its lines are evened out for the whole of it, which the typed part then keeps.
        Label {
            id: wholeComment
            objectName: "Text_CommentWhole"
            anchors { fill: parent; leftMargin: 34; rightMargin: 34 }
            size: 56
            visible: false
        }
        Label {
            objectName: "Text_Comment"
            anchors.fill: wholeComment
            size: 56
            balanced: false
            leftPadding: wholeComment.leftPadding
            rightPadding: wholeComment.rightPadding
        }
    }
    Row {
        x: Theme.margin
        y: 30
        spacing: 24

        Counter {
            objectName: "Panel_TotalTicket"
            width: 480
            imageName: "Image_TotalTicket"
            textName: "Text_TotalTicket"
        }
        Counter {
            objectName: "Panel_TotalRootingForPoint"
            source: "Item/cheer"
            textName: "Text_TotalRootingForPoint"
        }
    }
    Tag {
        objectName: "Image_OnlineIcon"
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 52
        text: "線上對戰"
        size: Theme.body
        color: Theme.sky
    }
    Row {
        id: tiles

        readonly property real tileWidth: cheer.visible ? 428 : 657

        x: Theme.margin
        y: floor.y + 100
        spacing: 30

        ResultTile {
            width: tiles.tileWidth
            captionName: "Image_RecordType"
            captionColor: Theme.sky

            Label { objectName: "Text_WinValue"; size: 104; color: Theme.deepRed }
            Label { y: 56; text: "勝 " }
            Label { objectName: "Text_LoseValue"; size: 104; color: Theme.deepGreen }
            Label { y: 56; text: "敗" }
        }
        ResultTile {
            width: tiles.tileWidth
            caption: "獲得升級券"

            Picture { width: 140; height: 150; source: "Item/ticket" }
            Label { objectName: "Text_GetTicket"; size: 104; color: Theme.deepRed }
        }
        ResultTile {
            id: cheer
            objectName: "Panel_RootingFor"
            width: tiles.tileWidth
            caption: "應援點數"
            captionColor: Theme.pale(Theme.red, 0.55)

            Picture { objectName: "Image_RootingForCandidateIcon"; width: 130; height: 150 }
            Label { objectName: "Text_GetRootingForPoint"; size: 104; color: Theme.deepRed }
        }
    }
    Button {
        objectName: "Bnt_Upgrade"
        anchors.verticalCenter: replay.verticalCenter
        x: Theme.margin
        width: 360
        icon: "up"
        text: "升級"
    }
    MainButton {
        id: replay
        objectName: "Bnt_Replay"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 66 }
        width: 570
    }
    Button {
        objectName: "Bnt_Leaderboard"
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: replay.verticalCenter }
        width: 360
        color: Theme.white
        icon: "trophy"
        text: "排行"
    }
    Label { objectName: "Text_Loading"; visible: false }
}
