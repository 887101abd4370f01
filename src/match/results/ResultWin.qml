import ui

Scene {
    Backdrop { buntingY: stage.y + 150 }
    ResultStage {
        id: stage
        scenery: "Stage/crowd_0"
        sceneryOpacity: 0.55
        replayText: "拚連任"

        ResultHeadline { lead: "銘謝賜票，鞭炮放起來"; text: "凍蒜！當選啦！" }
    }
}
