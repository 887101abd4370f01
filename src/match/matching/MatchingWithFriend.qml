import QtQuick
import engine
import ui

Scene {
    id: scene

    property bool isSearching: false

    component FriendField: Item {
        id: friend

        required property int number

        x: 70
        width: 1140
        height: 170

        Tag { anchors.verticalCenter: parent.verticalCenter; size: Theme.body; text: "好友 " + (friend.number + 1) }
        TextField {
            objectName: "InputField_Competitor" + friend.number
            x: 250
            width: 890
            size: Theme.large
            placeholder: "好友的 ID"
            inputMethodHints: Qt.ImhPreferLatin | Qt.ImhNoAutoUppercase
        }
        Picture { objectName: "Image_Competitor" + friend.number + "_Success"; x: 1060; y: -40; width: 120; height: 120; source: "Status/success" }
        Picture { objectName: "Image_Competitor" + friend.number + "_Failure"; x: 1060; y: -40; width: 120; height: 120; source: "Status/failure" }
    }

    Backdrop { kind: Pattern.Dots; color: Theme.pale(Theme.red, 0.45); scenery: "temple" }

    SafeFrame {
        Header { text: "好友對戰" }
        Item {
            objectName: "Panel_Info"
            anchors { centerIn: parent; verticalCenterOffset: -110 }
            width: 1280
            height: 1800

            Friends { anchors.horizontalCenter: parent.horizontalCenter }
            Plate {
                y: 520
                width: parent.width
                height: 1280

                Label { y: 50; width: parent.width; size: 76; text: "交情歸交情，選舉歸選舉" }
                Label { y: 175; width: parent.width; color: Theme.slate; text: "填上好友的 ID，只收英文和數字" }
                FriendField { number: 0; y: 300 }
                FriendField { number: 1; y: 510 }
                Plate {
                    x: 70
                    y: 750
                    width: 1140
                    height: 320
                    drop: 0
                    line: 7
                    color: Theme.pale(Theme.gold, 0.55)

                    Emoji { x: 44; y: 50; symbol: "💌" }
                    Label { objectName: "Text_VSID"; x: 190; y: 70; size: 60; text: "先下一張戰帖" }
                    Label {
                        objectName: "Text_ShareResult"
                        x: 50
                        y: 220
                        size: 44
                        color: Theme.slate
                        text: "存成圖片，傳給想挑戰的人"
                    }
                    Button { objectName: "Button_Share"; x: 710; y: 34; width: 390; height: 160; color: Theme.sky; icon: "share"; text: "分享" }
                }
                Label {
                    objectName: "Text_Hint"
                    y: 1090
                    width: parent.width
                    height: 160
                    size: 46
                    color: scene.isSearching ? Theme.deepRed : Theme.slate
                    text: scene.isSearching ? "好友連線還沒開通，這樣等不到人。\n按返回鍵（Esc）就能回總部。" : "好友連線尚未開通，目前還配對不到人。"
                }
            }
        }
        MainButton {
            objectName: "Button_Search"
            anchors { centerIn: parent; verticalCenterOffset: 1110 }  // below the sign of the temple
            icon: scene.isSearching ? "refresh" : "search"
            text: scene.isSearching ? "搜尋中…" : "搜尋好友"
        }
    }
}
