import QtQuick
import ui

LetterScene {
    color: "#8F9FE0"
    scenery: "mountains"
    title: "又有你的信！"
    subtitle: "寄件人：還是 Tollivar 製作團隊"
    remark: "這次是感謝狀吧？\n快點一下信封！"
    greeting: "敬愛的資深操盤手："
    closing: "謝謝你把時間投給這座小島。這一票，我們收得很珍惜。\n\n敬祝　票匭滿滿，一路凍蒜"
    postscript: "附註：我們本來想承諾「人人有獎」，但做完這個遊戲，已經不太敢亂開支票了。"

    Paragraph { text: "報告一個好消息：你旗下有候選人練到 25 級了！當初那位連麥克風都拿不穩的新人，現在握手握得比蓋章還快。" }
    Paragraph { text: "候選人一定會說，這全靠自己的魅力。我們都知道不是。那些升級券，是你一張一張存下來的。" }
    Snapshot {
        sprites: ["cheer_12", "cheer_6", "cheer_5"]
        color: Theme.pale(Theme.red, 0.65)
        caption: "圖：自動自發的後援會（有附便當）"
    }
    Paragraph {
        text: "也要老實跟你說：等級越高，選戰越長，對手也會跟著變強。最高是 99 級，路還很遠。這聽起來很像「再給我四年」，不過我們是說真的。"
    }
    Paragraph {
        text: "想換換口味的話，島上一共有十五位候選人。有的口袋很深，有的只剩理想，還有一位說她已經在路上了。坐冷板凳的嘴上不說，背心早就燙好了。"
    }
    Snapshot { sprites: ["portrait_2", "portrait_4", "portrait_8"]; caption: "圖：口袋、理想，以及還在路上的那位" }
    Paragraph { font.bold: true; text: "最後，說一句正經的。" }
    Paragraph {
        text: "遊戲裡的問題，點一下就過了；遊戲外的，得靠大家慢慢商量。下次飯桌上有人支持的跟你不一樣，先幫他夾塊肉，再聽他把話說完。選舉只有一天，當家人、當鄰居是很久很久的事。"
    }
}
