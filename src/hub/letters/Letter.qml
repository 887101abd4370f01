import QtQuick
import ui

LetterScene {
    color: "#F59A8B"
    scenery: "harbour"
    title: "有你的掛號信！"
    subtitle: "寄件人：Tollivar 製作團隊"
    remark: "該不會是罰單吧？\n快點一下信封！"
    greeting: "親愛的候選人："
    closing: "選戰可以再來一場，晚餐涼了就不好吃了。累了就去休息，選民明天還是會準時來找你麻煩。\n\n敬祝　高票當選，喉嚨不啞"
    postscript: "附註：本信未夾帶現金、茶葉或味精，絕非賄選，請安心收下。"

    Paragraph { text: "先別緊張，這不是罰單，也不是對手寄來的存證信函。我們是做這個遊戲的團隊，想跟你說聲謝謝。" }
    Paragraph {
        text: "收到這封信，表示你已經選完八場了。八場！照四年一屆來算，這可是三十二年的政治生涯，公園裡都該有一張長椅刻著你的名字了。"
    }
    Snapshot { sprites: ["win_1", "win_0", "win_7"]; caption: "圖：三位都堅稱自己當選了" }
    Paragraph {
        text: "這座島上的問題都不大：垃圾車、房租、停車位、阿嬤的膝蓋。可是輪到自己回答，才知道要讓人人滿意有多難。給錢怕沒錢，說實話怕掉票，什麼都答應的，最好跑得夠快。"
    }
    Paragraph { text: "如果你曾經對著哪一題笑出來，或是手指停在半空中，認真想了三秒，那就是我們最想拿到的一票。" }
    Paragraph { font.bold: true; text: "既然都這麼熟了，偷偷給你三個建議：" }
    Paragraph {
        text: "一、升級券放著不會生利息，存夠了就拿去特訓中心花掉。\n二、開支票之前先看一眼資金，破產的人撐不到開票。\n三、支持者再多，沒出門投票都不算數，投票率也要顧。"
    }
    Snapshot {
        sprites: ["lose_4", "out_2", "lose_3"]
        color: Theme.pale(Theme.gold, 0.5)
        caption: "圖：沒把建議看完的三位"
    }
    Paragraph { text: "落選也沒關係。這裡的選民記性很差，下一場又是全新的開始。" }
}
