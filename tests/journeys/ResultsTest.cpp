/*
 * Plays through what follows a finished match: voting day, the count, the win, defeat or out
 * screen, and the wheel that offers more tickets. Finish leaves a match ready with 1000 tickets in
 * hand, and the first result scene adds 350, so 1350 is the balance before any prize. The wheel
 * comes up over the result and has to be left before the result can be used. Money is stored
 * before the screen shows it, so the tests compare the text and the preference separately, and
 * restart to see what lasts.
 */
#include <QQuickItem>

#include "journeys/Campaign.h"
#include "services/ApplovinInit.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;
using testing::Contains;
using testing::ElementsAre;

class Results : public Campaign {
protected:
    // With no `change` the player comes out ahead, with 5 million votes and a 50% share against 2
    // million for the second rival. A test that wants another ending edits the match through
    // `change`.
    static void Finish(int candidate, const std::function<void(Candidate&)>& change = {}) {
        BePlaying(candidate, 12);
        Prefs::SaveTicket(1000);
        SetUpFinishedMatch(change);
    }

    void OpenWheel() {
        // The wheel is reached here without the count that decides the winner, so the flag is set
        // by hand.
        Finish(0, [](Candidate& match) { match.isWin = true; });
        Open("ResultWin");
        WaitFor("LuckyWheel");
    }

    void DeclineWheel() {
        Tap("LuckyWheel/Button_Back");
        EXPECT_FALSE(IsShown("LuckyWheel"));
    }

    // The text of the wheel's label that is nearest the top.
    QString PrizeUnderPointer() {
        const auto disc = driver->See("Image_Body")->item;
        std::map<double, QString> byHeight;
        for (const Driver::Sight& label : driver->Look()) {
            // Only labels placed directly on the disc count. Their heights are measured on the
            // screen, so they follow the disc's turning, and two labels at the same height would
            // share one entry.
            if (label.text && label.item->parentItem() == disc) byHeight[label.rect.center().y()] = *label.text;
        }
        // Heights grow downwards and the map is sorted, so its first entry is the topmost label.
        // There must be at least one.
        return byHeight.begin()->second;
    }
};

TEST_F(Results, AWinFromVotingDayToTheMenu) {
    Finish(0);
    Open("VotingDate");
    Wait(0.9);
    EXPECT_FALSE(IsShown("Button_Done"));
    WaitFor("Button_Done");
    Wait(0.5);
    Picture("VotingDate");
    Tap("Button_Done");

    WaitForScene("ResultDetail");
    Wait(0.4);
    Picture("ResultDetail-counting");
    WaitFor("Btn_ResultDone");
    Wait(0.5);
    EXPECT_EQ(TextOf("Panel_CompetitorMe_TotalVote") + TextOf("Panel_CompetitorMe_TotalVoterate"), "500萬50%");
    EXPECT_EQ(TextOf("Text_Competitor1_Nickname") + TextOf("Panel_Competitor1_TotalVote"), "AI電腦2號200萬");
    Picture("ResultDetail");
    Tap("Btn_ResultDone");

    WaitForScene("ResultWin");
    // The screen still shows the old totals behind the wheel, while the preference already holds
    // 1000 + 350. The display catches up once the wheel is declined.
    EXPECT_EQ(TextOf("Text_TotalTicket") + " " + TextOf("Text_WinValue"), "1000 0");
    EXPECT_EQ(Prefs::LoadTicket(), 1350);
    // The exact list also shows that no sound was played twice on the way.
    EXPECT_THAT(Take(Journal::Kind::Sound), ElementsAre("Clip_Tap", "Clip_Countdown", "Clip_Tap", "Clip_Cheer"));
    EXPECT_THAT(Take(Journal::Kind::Event), Contains("Badge:Get:23"));
    DeclineWheel();
    EXPECT_EQ(TextOf("Text_TotalTicket") + TextOf("Text_GetTicket") + " " + TextOf("Text_WinValue"), "1350+350 1");
    EXPECT_FALSE(IsShown("Panel_RootingFor"));
    Wait(1);
    Picture("ResultWin");

    Tap("Bnt_Leaderboard");
    WaitFor("Panel_Board");
    EXPECT_EQ(Take(Journal::Kind::Score).size(), 1);
    Back();
    Tap("Bnt_Replay");
    WaitForScene("Menu");
}

TEST_F(Results, AnOnlineLossSendsItsPendingCheerPoints) {
    Restart("2027-12-05T12:00:00");
    Finish(1, [](Candidate& match) {
        match.isOnline = true;
        match.supporterOnGame = 5'987'653;
        match.fundsRootingFor = ValueType::AddLarge;
        match.CompetitorArray[0].nickname = "永和豆漿加辣不加蛋的里長候選人";
        // A nickname of nothing but spaces is shown as the default name, and a bankrupt rival ends
        // with 0 votes whatever support was set up.
        match.CompetitorArray[1].nickname = "  ";
        match.CompetitorArray[1].IsBankrupt = true;
    });
    // Four points wait in the temporary store of candidate 1. The result scene must move them into
    // the lasting total, which goes from 0 to 4.
    Prefs::SaveRootingForYourAidPointTemp(1, 4);
    Open("ResultDetail");
    WaitFor("Btn_ResultDone");
    Wait(0.5);
    EXPECT_EQ(TextOf("Text_Competitor1_Nickname") + TextOf("Panel_Competitor1_TotalVote"), "還沒想好名字0");
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Badge:Get:69"));
    Picture("ResultDetail-online");
    Tap("Btn_ResultDone");

    WaitForScene("ResultLose");
    DeclineWheel();
    EXPECT_EQ(TextOf("Text_GetRootingForPoint") + " " + TextOf("Text_TotalRootingForPoint"), "+4 4");
    EXPECT_EQ(Prefs::LoadRootingForYourAidPoint(1), 4);
    EXPECT_EQ(CandidateManager::GetCandidate(1).onlinelose, 1);
    EXPECT_THAT(Take(Journal::Kind::Sound), Contains("Clip_Boo"));
    Wait(4);
    Picture("ResultLose");
}

TEST_F(Results, ATieAtTheTopIsACloseDefeat) {
    // Gives a rival exactly the player's support. The count then names no winner at all, and the
    // match is recorded as a defeat.
    Finish(0, [](Candidate& match) { match.CompetitorArray[0].supporterOnGame = match.supporterOnGame; });
    Open("ResultDetail");
    WaitFor("Btn_ResultDone");
    Wait(0.5);
    EXPECT_FALSE(Record().isWin);
    for (const Competitor& rival : Record().CompetitorArray) EXPECT_FALSE(rival.isWin);
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Badge:Get:69"));
    Picture("ResultDetail-tie");
    Tap("Btn_ResultDone");
    WaitForScene("ResultLose");
    EXPECT_EQ(Record().lose, 1);
}

TEST_F(Results, TheCatWhoPromisedRichesMakesItRain) {
    Restart("2027-12-05T12:00:00");
    Finish(3, [](Candidate& match) { match.isWin = true; });
    Open("ResultWin");
    DeclineWheel();
    EXPECT_TRUE(IsShown("Particle_Money"));
    EXPECT_EQ(Prefs::LoadRootingForYourAidPoint(3), 3);
    Picture("ResultWin-money");
}

TEST_F(Results, OutAndBankruptHaveTheirOwnTitles) {
    for (const bool isOut : {true, false}) {
        Finish(isOut ? 4 : 2, [&](Candidate& match) {
            match.IsOut = isOut;
            // Set in both rounds: a player who is out as well as bankrupt gets the title for being
            // out.
            match.IsBankrupt = true;
        });
        // While the tutorial is unfinished, Bnt_Upgrade leads to the second briefing and not to
        // the upgrades.
        Prefs::SaveFinishTutorial(false);
        Open("ResultOut");
        DeclineWheel();
        EXPECT_EQ(TextOf("Text_TitleComment_Small") + TextOf("Text_TitleComment_Big"),
                  isOut ? "人跑光了你出局了!" : "錢用完了你破產了!");
        EXPECT_THAT(Take(Journal::Kind::Sound), Contains("Clip_Wind"));
        EXPECT_FALSE(Record().isGameStart);
        Wait(3);
        if (!isOut) {  // the bankrupt line takes two lines, evened out although it was typed
            const QQuickItem* comment = driver->See("Text_Comment")->item;
            EXPECT_EQ(comment->property("lineCount").toInt(), 2);
            EXPECT_GT(comment->property("leftPadding").toDouble(), 0);
        }
        Picture(isOut ? "ResultOut" : "ResultOut-bankrupt");
        Tap("Bnt_Upgrade");
        WaitForScene("TutorialAfterGame");
    }
}

TEST_F(Results, AMatchIsPaidOnceWhereverTheGameIsClosed) {
    Finish(0);
    // Closes the game once before the count and twice after it. Each time the match must still be
    // open and unpaid, so that opening Game leads back to voting day.
    for (const bool isCounted : {false, true, true}) {
        Open("Game");
        WaitForScene("VotingDate");
        if (isCounted) {
            Tap("Button_Done");
            WaitForScene("ResultDetail");
        }
        Restart();
        EXPECT_TRUE(Record().isGameStart);
        EXPECT_EQ(Prefs::LoadTicket(), 1000);
    }
    // The first opening pays the 350 and records the win. The other three, even those for a
    // different ending, must add no tickets, matches or wins.
    for (const char* scene : {"ResultWin", "ResultWin", "ResultLose", "ResultOut"}) {
        Open(scene);
        Restart();
        EXPECT_EQ(Prefs::LoadTicket(), 1350);
        EXPECT_EQ(Prefs::LoadPlayTimes(), 1);
        EXPECT_EQ(Record().win, 1);
    }
    Open("ResultWin");
    // Waits long enough for the wheel to appear, which it must not do for a match already paid.
    Wait(10);
    EXPECT_FALSE(IsShown("LuckyWheel"));
}

TEST_F(Results, TheEighthMatchLeadsToTheLetterUntilItIsRead) {
    // Seven matches are behind the player, so the first one finished here is the eighth. Once the
    // letter is marked as read, the next round goes straight to Upgrade.
    Prefs::SavePlayTimes(7);
    for (const char* next : {"Letter", "Upgrade"}) {
        OpenWheel();
        DeclineWheel();
        Tap("Bnt_Upgrade");
        WaitForScene(next);
        Prefs::SaveIsReadLetter(true);
    }
}

TEST_F(Results, TheWheelPaysWhatItsPointerShows) {
    for (int offer = 0; offer < 4; ++offer) {
        // Each round sets the tickets back to 1000 and earns 350 again, so earlier prizes do not
        // add up. The remaining offers do carry over and read 19, 18, 17 and 16.
        OpenWheel();
        EXPECT_FALSE(IsShown("Button_Close"));
        Wait(2.6);
        EXPECT_EQ(TextOf("Text_Remainingtimes").toInt(), 19 - offer);
        if (offer == 0) Picture("LuckyWheel");
        // Throws away the sounds so far, so that the eleven ticks counted below belong to this
        // spin alone.
        Take(Journal::Kind::Sound);
        WatchAd("Button_StartADs");
        WaitFor("Panel_GotTicket");
        Wait(0.5);
        const int prize = TextOf("Text_GotTicket").toInt();
        EXPECT_EQ(PrizeUnderPointer().toInt(), prize);
        EXPECT_EQ(Take(Journal::Kind::Sound).count("Cheers_Tic"), 11);
        if (offer == 0) Picture("LuckyWheel-prize");
        Wait(1);
        if (offer == 0) Picture("LuckyWheel-pay-out");
        // Lets the pay-out finish counting up on the screen before the text is compared with the
        // stored sum.
        Wait(3);
        EXPECT_EQ(Prefs::LoadTicket(), 1350 + prize);
        EXPECT_EQ(TextOf("Text_TotalTicket").toInt(), 1350 + prize);
    }
}

TEST_F(Results, ATapMeantForTheResultDoesNotDeclineTheUnseenWheel) {
    OpenWheel();
    // Taps the bare position as soon as the wheel exists, before a player could have seen it. Such
    // a tap must not decline the offer.
    driver->TapAt(driver->See("LuckyWheel/Button_Back")->rect.center());
    EXPECT_TRUE(IsShown("LuckyWheel"));
}

TEST_F(Results, WithoutAnAdTheWheelSaysSoAndCanBeLeft) {
    GoOffline();
    OpenWheel();
    Wait(3);
    EXPECT_FALSE(CanTap("Button_StartADs"));
    EXPECT_EQ(TextOf("Text_NoStart"), "連上網路才能看");
    Picture("LuckyWheel-no-ad");
    Tap("LuckyWheel/Button_Close");
    EXPECT_TRUE(CanTap("Bnt_Replay"));
    EXPECT_EQ(Prefs::LoadTicket(), 1350);
}

TEST_F(Results, OnlyTheWheelsOwnAdPaysAndLeavingTheSpinLosesNothing) {
    OpenWheel();
    // A reward that the wheel did not ask for must leave the tickets alone.
    ApplovinInit::instance->OnRewardedVideoReceivedReward();
    EXPECT_EQ(Prefs::LoadTicket(), 1350);

    WatchAd("Button_StartADs");
    // The prize is already stored when the advert ends, before the wheel comes to rest. That is
    // why leaving early costs nothing.
    const int total = Prefs::LoadTicket();
    EXPECT_GT(total, 1350);
    // A second reward signal for the same advert must not pay again, which the later comparisons
    // with `total` would show.
    ApplovinInit::instance->OnRewardedVideoReceivedReward();
    EXPECT_EQ(Take(Journal::Kind::Event).count("WatchAds:LuckyWheel"), 2);
    Back();
    EXPECT_FALSE(IsShown("LuckyWheel"));
    Wait(7);
    EXPECT_EQ(TextOf("Text_TotalTicket").toInt(), total);
    Restart();
    EXPECT_EQ(Prefs::LoadTicket(), total);
}

}  // namespace
}  // namespace tollivar
