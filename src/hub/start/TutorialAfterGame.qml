import QtQuick
import ui

Scene {
    Backdrop { color: "#FFB38A"; centre: 0.2; scenery: "night_market"; buntingY: 0 }

    Briefing {
        greeting: "第一仗辛苦了！\n好戲才正要開始。"
        done: "回競選總部"

        BriefingPoint { source: "Item/ticket"; title: "升級券換實力"; text: "每場選戰都能賺到升級券。\n等級越高，底子越厚，選戰也越長。" }
        BriefingPoint { source: "Item/pack"; title: "卡包扭轉選情"; text: "下一場起可以抽驚奇卡。\n好牌自己用，爛牌送對手。" }
        BriefingPoint { source: "Emoji/🏆"; title: "挑戰一關接一關"; text: "完成總部的挑戰就有獎勵，\n連續登入還能解鎖新的候選人。" }
        BriefingPoint { source: "Emoji/📚"; title: "說過的話都有紀錄"; text: "到收藏看看別人都怎麼答，\n某些答案還藏著徽章。" }
        BriefingPoint { source: "Emoji/🌏"; title: "線上一決高下"; text: "取個響亮的暱稱，\n跟其他玩家的候選人同場較勁。" }
    }
}
