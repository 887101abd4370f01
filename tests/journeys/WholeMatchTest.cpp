/*
 * Plays matches from start to finish through the screens and checks where they end and what is
 * kept. A journey shapes the saved match first, and where needed the published questions, because
 * the Game scene works from both once it is open. Then it plays a question, a day or the whole
 * match, and reads the record back. Restarts in the middle show that progress lives in the save
 * and not in memory.
 */
#include "journeys/Campaign.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

using WholeMatch = Campaign;

TEST_F(WholeMatch, ANewPlayerGoesFromTheDisclaimerToTheMenu) {
    Open("Disclaimer");
    Tap("Tile_1/Panel_Anim/Candidate");
    Tap("Btn_Done");
    Tap("Button_Done");
    WaitForScene("Game");
    // Taken on arrival in the game, so the later gain comes from the match alone.
    const int tickets = PlayerPrefsHelper::LoadTicket();
    PlayMatch();
    SeeTheResult();
    EXPECT_FALSE(Record().isGameStart);
    // Whether the player wins is left open; exactly one result must be booked.
    EXPECT_EQ(Record().win + Record().lose, 1);
    EXPECT_GT(PlayerPrefsHelper::LoadTicket(), tickets);
    EXPECT_GE(PlayerPrefsHelper::LoadNewAmazingCardCount(), 1);

    Tap("Bnt_Replay");
    // After the first match, replay leads through the closing tutorial before the menu, and the
    // tutorial counts as finished once that is done.
    WaitForScene("TutorialAfterGame");
    Tap("Button_Done");
    WaitForScene("Menu");
    EXPECT_TRUE(PlayerPrefsHelper::LoadFinishTutorial());
}

TEST_F(WholeMatch, TheAnswersDecideHowItEnds) {
    using enum ValueType;
    struct Case {
        Answer given;
        std::function<void(Candidate&)> setUp;
        const char* scene;
        int daysLeft;
    };
    const auto weakenRivals = [](Candidate& player) {
        for (Competitor& rival : player.CompetitorArray) rival.supporterOnGame /= 10;
    };
    // Each case lets one small effect decide. Weakened rivals or 1000 supporters settle the vote
    // after the last day, with 0 days left. Where the effect eats into a stock of only 1000
    // supporters or funds, the player drops out with 2 days still unplayed.
    const std::vector<Case> cases{
        {{.supporter = AddSmall}, weakenRivals, "ResultWin", 0},
        {{.voterate = LessSmall}, [](Candidate& player) { player.supporterOnGame = 1000; }, "ResultLose", 0},
        {{.supporter = LessSmall}, [](Candidate& player) { player.supporterOnGame = 1000; }, "ResultOut", 2},
        {{.funds = LessSmall}, [](Candidate& player) { player.fundsOnGame = 1000; }, "ResultOut", 2},
    };
    BePlaying();
    for (auto [given, setUp, scene, daysLeft] : cases) {
        given.answer = "就這麼辦";
        // Both answers are the same, and every kind of question gets this quiz, so it does not
        // matter which one is asked or tapped.
        const Quiz quiz{.question = "怎麼辦？", .answers = {given, given}};
        for (const QuizKind kind : kQuizKinds) QuizLibrary::Publish(kind, QuizLibrary::List{quiz});
        SetUpMatch(MakeSturdy);
        Candidate player = Record();
        TakeRivalsCards(player);  // a gift could decide it too
        setUp(player);
        // The changes were made to a copy, so they must be saved before the scene opens.
        PlayerPrefsHelper::SaveCandidate(player.id, player);

        Open("Game");
        PlayMatch();
        EXPECT_EQ(Record().remainingNumberofDays, daysLeft);
        SeeTheResult();
        EXPECT_EQ(SceneName(), scene);
    }
}

TEST_F(WholeMatch, AMatchIsLeftAndContinued) {
    BePlaying(3, 45);
    QuietenMenu();
    PlayerPrefsHelper::SaveAmazingCardCount(5);
    SetUpMatch([](Candidate& player) {
        MakeSturdy(player);
        TakeRivalsCards(player);
    });
    Open("Game");
    PlayDay();
    // The whole record is kept as it was on leaving. Leaving, restarting and continuing may not
    // change a single compared field.
    const Candidate left = Record();
    Tap("Button_Exit");
    Tap("Button_ExitGame");
    WaitForScene("Menu");

    Restart();
    Open("Menu");
    Tap("Btn_Play");
    Tap("Button_ModeSingle");
    Tap("Button_Continue");
    WaitForScene("Game");
    EXPECT_TRUE(Record() == left);
    EXPECT_EQ(TextOf("Text_Days"), "4");
    Wait(3.2);
    Picture("Game-continued");

    PlayMatch();
    EXPECT_EQ(SceneName(), "VotingDate");
    // Entry 0 is the question of the day played before leaving. Entry 1 must be the one that stood
    // first in line at that moment, so continuing does not draw a new one.
    EXPECT_EQ(Record().NormalQuizForMassSelectionUnlockList.at(1), left.NormalQuizArray.front());
}

TEST_F(WholeMatch, ClosingTheGameAfterTheDecidingAnswerLosesNothing) {
    using enum ValueType;
    struct Case {
        Answer given;
        std::function<void(Candidate&)> setUp;
        const char* scene;
    };
    const std::vector<Case> cases{
        {{.supporter = AddSmall}, [](Candidate& player) { player.remainingNumberofDays = 1; }, "VotingDate"},
        {{.supporter = LessSmall}, [](Candidate& player) { player.supporterOnGame = 1000; }, "ResultOut"},
        {{.funds = LessSmall}, [](Candidate& player) { player.fundsOnGame = 1000; }, "ResultOut"},
    };
    BePlaying();
    for (Case each : cases) {
        each.given.answer = "就這麼辦";
        Wait(1);  // for the start-up download, which would replace the question
        // Published anew in each round, since the restart at the end of the round before starts
        // over with the library.
        QuizLibrary::Publish(QuizKind::Normal,
                             QuizLibrary::List{{.question = "怎麼辦？", .answers = {each.given, each.given}}});
        SetUpMatch([&](Candidate& player) {
            MakeSturdy(player);
            // Runs after MakeSturdy, so the case has the last word on the values it needs.
            each.setUp(player);
        });
        Open("Game");
        OpenQuestion();
        Tap("Panel_Ans_0");
        // The app goes away right after the tap, before any result is seen. Reopening must lead
        // straight to the ending, with the question recorded once: neither lost nor asked again.
        Restart();
        Open("Game");
        EXPECT_EQ(SceneName(), QString(each.scene));
        EXPECT_EQ(Record().NormalQuizForMassSelectionUnlockList.size(), 1U);
    }
}

TEST_F(WholeMatch, LeavingAnOnlineMatchLosesIt) {
    BePlaying();
    SetUpMatch([](Candidate& player) { player.isOnline = true; });
    Open("Game");
    Back();
    // The prompt warns that leaving an online match adds a defeat at once.
    EXPECT_EQ(TextOf("Text_Exit"), "線上對戰時離開，會立刻增加敗場，確定嗎?");
    Wait(1);
    Picture("Game-exit-online");
    Tap("Button_ExitGame");
    WaitForScene("Menu");
    EXPECT_FALSE(Record().isGameStart);
    // The defeat goes to the online count, which is kept apart from the offline one.
    EXPECT_EQ(Record().onlinelose, 1);
}

}  // namespace
}  // namespace tollivar
