import engine
import ui

Scene {
    Backdrop { kind: Pattern.Stripes; color: Theme.blue; accent: Theme.pale(color, 0.1) }
    ResultStage {
        scenery: "Scenery/town"
        floorColor: Theme.night
        replayText: "再選一次"

        ResultHeadline { lead: "慶功宴已訂，訂金不退"; text: "銘謝惠顧……"; color: Theme.night }
    }
}
