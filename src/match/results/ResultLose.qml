import engine
import ui

Scene {
    Backdrop { kind: Pattern.Stripes; color: Theme.blue; accent: Theme.pale(color, 0.1) }
    ResultStage {
        scenery: "Scenery/town"
        sceneryTint: "#A9B8DC"
        replayText: "再選一次"

        ResultHeadline { lead: "落選了，慶功宴的訂金不退"; text: "銘謝惠顧……"; color: Theme.night }
    }
}
