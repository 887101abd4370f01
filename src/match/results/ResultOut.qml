import ui

Scene {
    Backdrop { color: "#6B5A8E"; accent: Theme.pale(color, 0.12) }
    ResultStage {
        scenery: "Scenery/harbour"
        sceneryTint: "#BDAEDB"
        replayText: "東山再起"

        ResultHeadline {
            leadName: "Text_TitleComment_Small"
            lead: "選不下去了"
            textName: "Text_TitleComment_Big"
            text: "提早下班！"
            color: Theme.gold
        }
    }
}
