/*
 * Follows the start of the game from the disclaimer through the first choice to the briefing, and
 * then starts that go wrong. Scenes are opened directly or reached by waiting, and Restart shows
 * what was really saved. A damaged save or a full disk brings up a notice that the player has to
 * confirm with Button_OK.
 */
#include "journeys/Journey.h"
#include "support/FullDisk.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::UnorderedElementsAreArray;
using StartUp = Journey;

TEST_F(StartUp, ANewPlayerChoosesACandidateAndIsBriefed) {
    Open("Disclaimer");
    Wait(2);
    Picture("Disclaimer");
    Wait(2.5);
    EXPECT_EQ(SceneName(), "Disclaimer");
    // The disclaimer is still there after 2 + 2.5 seconds and gone 0.15 later, so it ends between
    // 4.5 and 4.65 seconds.
    Wait(0.15);
    ASSERT_EQ(SceneName(), "FirstChoice");
    EXPECT_FALSE(IsShown("Btn_Done"));
    QStringList offered;
    QStringList unlocked;
    for (const Driver::Sight& sight : driver->Look()) {
        // Compares the parent's name, so a path ending in "Panel_Candidate/Tile_1" yields
        // "Tile_1", while items deeper inside a tile are passed over.
        if (sight.path.section('/', -2, -2) == "Panel_Candidate") offered << sight.path.section('/', -1);
    }
    for (const Candidate& candidate : CandidateManager::GetAllCandidate()) {
        if (!candidate.isLock) unlocked << QString("Tile_%1").arg(candidate.id);
    }
    EXPECT_EQ(unlocked.size(), 7);
    EXPECT_THAT(offered, UnorderedElementsAreArray(unlocked));

    Tap("Tile_7/Panel_Anim/Candidate");
    // The second tap replaces the first choice: only one tile stays marked, and candidate 1 is the
    // one stored.
    Tap("Tile_1/Panel_Anim/Candidate");
    EXPECT_EQ(PlayerPrefsHelper::LoadSelectedCandidateID(), 1);
    EXPECT_TRUE(IsShown("Tile_1/Panel_Anim/Candidate/ImageSelect"));
    EXPECT_FALSE(IsShown("Tile_7/Panel_Anim/Candidate/ImageSelect"));
    Wait(1);
    Picture("FirstChoice");

    Tap("Btn_Done");
    EXPECT_THAT(Take(Journal::Kind::Event), Contains("FirstChoice:Character_1"));
    ASSERT_EQ(SceneName(), "TutorialBeforeGame");
    EXPECT_EQ(TextOf("Text_CandidateName"), "石虎妹,");
    Wait(3);
    Picture("TutorialBeforeGame");
}

TEST_F(StartUp, TheSecondBriefingGreetsThePlayedCandidate) {
    PlayerPrefsHelper::SaveSelectedCandidateID(14);
    Open("TutorialAfterGame");
    EXPECT_EQ(TextOf("Text_CandidateName"), "穿山甲公,");
    Wait(3);
    Picture("TutorialAfterGame");
}

TEST_F(StartUp, ASceneThatLacksItsStateGivesWayToTheDisclaimer) {
    // Nobody has been chosen in this new save, so the briefing has no candidate to greet.
    Open("TutorialBeforeGame");
    EXPECT_EQ(SceneName(), "Disclaimer");
}

TEST_F(StartUp, ADamagedSaveIsReportedBeforeTheGameGoesOn) {
    // Ends the running game first, so that it cannot write to the save while the file is being
    // overwritten.
    driver.reset();
    QFile save(folder.filePath("save.db"));
    ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    save.write(QByteArray(8192, 'x'));
    save.close();

    Restart();
    Open("Disclaimer");
    // More than twice the disclaimer's usual time. The scene stays only because the notice holds
    // it until Button_OK is tapped.
    Wait(10);
    EXPECT_EQ(SceneName(), "Disclaimer");
    Picture("Notice");
    Tap("Button_OK");
    WaitForScene("FirstChoice");
}

TEST_F(StartUp, AFullDiskIsReportedAndTheGameSavesOnceThereIsRoom) {
    Open("Disclaimer");
    WaitForScene("FirstChoice");
    {
        // The disk has room again when this block ends. The choice made inside it raises the
        // notice, and the next one, tile 7, must survive the restart.
        const FullDisk full;
        Tap("Tile_1/Panel_Anim/Candidate");
        Wait(0.1);
    }
    EXPECT_EQ(TextOf("Text_Title"), "進度存不進去");
    Picture("Notice-full-disk");
    Tap("Button_OK");
    Tap("Tile_7/Panel_Anim/Candidate");
    Restart();
    EXPECT_EQ(PlayerPrefsHelper::LoadSelectedCandidateID(), 7);
}

}  // namespace
}  // namespace tollivar
