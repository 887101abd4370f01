#include "app/SceneList.h"
#include "journeys/Campaign.h"

namespace tollivar {
namespace {

class EveryScene : public Campaign {
protected:
    // A scene that cannot load throws, which ends the test.
    void Visit(const QString& scene, const QString& expected) {
        constexpr double kEntrance = 3;
        SCOPED_TRACE(scene.toStdString());
        Open(scene);
        Wait(0.1);
        EXPECT_EQ(SceneName(), expected);
        Wait(kEntrance);
        Draw(scene);
        Back();
        Wait(1);
        Draw(scene + ", after the back key");
    }
};

TEST_F(EveryScene, OpensOnAnEmptySaveOrGivesWayToTheDisclaimer) {
    for (const auto& [entry, needs] : SceneList()) {
        options.dataDir = folder.filePath(entry.name);
        Restart();
        Visit(entry.name, needs == Needs::Nothing ? entry.name : "Disclaimer");
    }
}

TEST_F(EveryScene, OpensLateInTheGameAfterAMatch) {
    // These two load, find their work done and move on.
    const QHash<QString, QString> leadsTo{{"FirstChoice", "Menu"}, {"Game", "VotingDate"}};
    BeLateInTheGame();
    for (const auto& [entry, needs] : SceneList()) {
        SetUpFinishedMatch();
        Visit(entry.name, leadsTo.value(entry.name, entry.name));
    }
}

}  // namespace
}  // namespace tollivar
