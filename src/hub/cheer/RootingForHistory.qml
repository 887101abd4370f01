import QtQuick
import engine
import ui

Scene {
    Backdrop { kind: Pattern.Stripes; color: Theme.blue; accent: Theme.pale(color, 0.1); scenery: "temple" }

    SafeFrame {
        Header { text: "歷屆應援戰績"; color: Theme.gold; backName: "Btn_Back" }
        ScrollView {
            anchors { fill: parent; topMargin: 250; bottomMargin: 290 }
            objectName: "Scroll_History"
            contentHeight: weeks.height + 90

            Column {
                id: weeks
                objectName: "Panel_MainForItem"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 44
                spacing: 70

                RootingForHistoryItem {
                    week: 11; date: "2024/02/09 – 02/15"; headline: "黑熊伯過年挨家拜年，壓軸封王"
                    candidates: [0, 1, 7]; points: [98210, 97655, 81342]
                }
                RootingForHistoryItem {
                    week: 10; date: "2024/02/02 – 02/08"; headline: "招財桑發紅包袋，裡面是政見"
                    candidates: [3, 2, 0]; points: [88888, 76120, 70431]
                }
                RootingForHistoryItem {
                    week: 9; date: "2024/01/26 – 02/01"; headline: "山豬董包下全島尾牙，連抽三天"
                    candidates: [2, 12, 3]; points: [79304, 68217, 64950]
                }
                RootingForHistoryItem {
                    week: 8; date: "2024/01/19 – 01/25"; headline: "寒流來襲，水獺哥見人就抱"
                    candidates: [12, 0, 4]; points: [66742, 61508, 52377]
                }
                RootingForHistoryItem {
                    week: 7; date: "2024/01/12 – 01/18"; headline: "石虎妹喊到燒聲，改舉大字報"
                    candidates: [1, 7, 0]; points: [72915, 63084, 62760]
                }
                RootingForHistoryItem {
                    week: 6; date: "2024/01/05 – 01/11"; headline: "山羌弟零預算奪冠，慶功宴各付各的"
                    candidates: [4, 1, 12]; points: [58463, 58391, 47026]
                }
                RootingForHistoryItem {
                    week: 5; date: "2023/12/29 – 01/04"; headline: "跨年散場，柴里長指揮交通到天亮"
                    candidates: [7, 2, 1]; points: [61237, 54872, 50119]
                }
                RootingForHistoryItem {
                    week: 4; date: "2023/12/22 – 12/28"; headline: "冬至送湯圓，黑熊伯自己吃掉半鍋"
                    candidates: [0, 3, 7]; points: [49580, 44306, 41793]
                }
                RootingForHistoryItem {
                    week: 3; date: "2023/12/15 – 12/21"; headline: "水獺哥一週跑了四十場喜宴"
                    candidates: [12, 1, 2]; points: [40152, 37948, 33615]
                }
                RootingForHistoryItem {
                    week: 2; date: "2023/12/08 – 12/14"; headline: "山豬董的應援車比支持者還多"
                    candidates: [2, 0, 3]; points: [31476, 29803, 24561]
                }
                RootingForHistoryItem {
                    week: 1; date: "2023/12/01 – 12/07"; headline: "石虎妹起跑太快，應援團還在後面追"
                    candidates: [1, 0, 4]; points: [21094, 18730, 12648]
                }
            }
        }
        Label { objectName: "Text_Msg"; anchors.centerIn: parent; color: Theme.white; text: "還沒有戰績" }
        MainButton {
            objectName: "Btn_RootingFor"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
            height: 200
            text: "回到應援大會"
        }
    }
}
