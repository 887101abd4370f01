import QtQuick
import ui

Scene {
    Backdrop { color: "#8FDFE8"; centre: 0.2; scenery: "temple"; buntingY: 0 }

    Briefing {
        greeting: "選戰開打啦！\n顧好這三個數字。"
        done: "出發拜票！"

        BriefingPoint { source: "Value/supporter"; title: "支持者"; text: "挺你的人有多少。\n全部跑光，就直接出局。" }
        BriefingPoint { source: "Value/voterate"; title: "投票率"; text: "挺你的人，有幾成真的會出門投票。\n掉到 0% 一樣出局。" }
        BriefingPoint { source: "Value/funds"; title: "資金"; text: "不算票，但支票開了就要付錢。\n花光就破產退選。" }
        BriefingPoint { source: "Stage/bubble_left"; title: "每天答一題"; text: "點問號泡泡，回答選民的問題。\n每個答案都會牽動這三個數字。" }
        Plate {
            width: 1200
            height: 270
            drop: 0
            color: Theme.gold

            Label { y: 36; width: parent.width; text: "支持者 × 投票率 ＝ 得票數"; size: 80 }
            Label { y: 160; width: parent.width; text: "投票日票數贏過兩位對手，你就當選！" }
        }
    }
}
