import QtQuick
import ui

Scrim {
    visible: false

    ChallengeCard {
        isMet: false
        height: 1600

        Message { objectName: "Text_Challenge_Info_RewardDescription"; y: 1400; height: 140; size: 44; color: Theme.slate }
    }
    ChallengeCard {
        isMet: true
        height: 1950

        Choices {
            MainButton { objectName: "Button_ChallengeGet"; text: "領取獎勵" }
            Button { objectName: "Button_ChallengeWatchADs"; width: parent.width; icon: "ad"; text: "看廣告，拿雙倍" }
        }
    }
}
