/*
 * Checks the main menu: its buttons and the scenes they open, the bag, the settings, a saved match
 * and the order in which popups follow one another. Apart from the first-visit test, the tests
 * start from MenuVisit, whose menu is quiet until a test saves something that calls for a popup.
 * They arrange the save, call Visit, tap, and then read the scene name, the open popups, the
 * stored record or the journal. Take empties the journal for its kind, so a bare call to it marks
 * where a check begins.
 */
#include "journeys/MenuVisit.h"
#include "platform/Device.h"
#include "services/BoardIds.h"
#include "services/Links.h"

namespace tollivar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Menu = MenuVisit;
using FirstMenu = Journey;

// Uses the plain Journey, as the quiet menu of MenuVisit would hide what a first visit brings. A
// pack is waiting too, but it must hold back until the badge popup is closed.
TEST_F(FirstMenu, TheFirstVisitEarnsABadgeAndOffersNothingElse) {
    BePlaying(1);
    PlayerPrefsHelper::SaveNewAmazingCardCount(1);
    Open("Disclaimer");
    WaitForScene("Menu");
    Wait(3);
    Picture("Menu-new-badge");
    EXPECT_FALSE(IsShown("Panel_FiveDayrewards") || IsShown("Panel_GetAmazingCard"));
    EXPECT_EQ(TextOf("Image_TotalTips/Text"), "1");
    for (const int id : {5, 6, 7, 14}) EXPECT_FALSE(CandidateManager::GetCandidate(id).isLock) << id;

    Tap("Button_NewBadgeClose");
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Badge:Get:13", "Badge:GetNewBadge:Close"));
    EXPECT_TRUE(IsShown("Panel_GetAmazingCard"));
}

TEST_F(Menu, ShowsTheSaveAndOpensItsBag) {
    Prefs::SaveTicket(12480);
    Prefs::SaveAmazingCardCount(3);
    Visit();
    Picture("Menu");
    EXPECT_EQ(Popups(), "");
    EXPECT_EQ(TextOf("Text_TotalTicket"), "12480");
    EXPECT_EQ(TextOf("GO_SelectedCandidate/Panel_Level/Text_Level"), "12");
    EXPECT_FALSE(CanTap("Button_Letter"));

    TapAndPicture("Btn_Bag", "bag");
    // The open bag covers the cheer button. At the end of the test it becomes tappable again, once
    // the bag has had time to close.
    EXPECT_FALSE(CanTap("Btn_Cheer"));
    TapAndPicture("Button_RootingForTips", "cheer-tips");
    Tap("Button_RootingForTipsClose");
    TapAndPicture("Button_Promotion", "promotion");
    Tap("Button_PromotionClose");
    // The promotion button is gone after its popup was closed, though the bag itself stays open:
    // the letter button in it is tapped next.
    EXPECT_FALSE(IsShown("Button_Promotion"));

    // Written while the bag is open, the flag takes effect without another visit. It opens the
    // 2020 letter only, as the 2024 letter has a flag of its own.
    Prefs::SaveIsReadLetter(true);
    TapAndPicture("Button_Letter", "letters");
    EXPECT_TRUE(CanTap("Button_Letter_2020"));
    EXPECT_FALSE(CanTap("Button_Letter_2024"));
    Tap("Button_LetterClose");

    Tap("Btn_Bag");
    // The bag's buttons stop taking taps as soon as it starts to close, before it is out of sight.
    EXPECT_FALSE(CanTap("Button_Letter"));
    Wait(0.6);
    EXPECT_TRUE(CanTap("Btn_Cheer"));
}

TEST_F(Menu, EveryRouteLeadsToItsScene) {
    const std::vector<std::pair<QStringList, QString>> routes{
        {{"Btn_Upgrade"}, "Upgrade"},
        {{"Btn_Collect"}, "CollectMenu"},
        {{"Btn_Cheer"}, "RootingFor"},
        {{"Btn_Bag", "Button_AmazingCard"}, "AmazingCardList"},
        {{"Btn_Bag", "Button_RootingForTips", "Button_RootingFor"}, "RootingFor"},
        {{"Btn_Bag", "Button_Letter", "Button_Letter_2020"}, "Letter"},
        {{"Btn_Bag", "Button_Letter", "Button_Letter_2024"}, "Letter2024"},
        {{"Btn_Play", "Button_ModeProfile"}, "Profile"},
        {{"Btn_Play", "Button_ModeOnlineWithFriend"}, "MatchingWithFriend"},
        {{"Btn_Play", "Button_ModeOnline"}, "Matching"},
        {{"Btn_Play", "Button_ModeSingle"}, "Game"},
    };
    // Both letters need their flags, or the two letter routes would end at a disabled button.
    Prefs::SaveIsReadLetter(true);
    Prefs::SaveIsReadLetter2024(true);
    for (const auto& [taps, scene] : routes) {
        // A fresh visit for each route, because the one before has left the menu for another
        // scene.
        Visit();
        for (const QString& path : taps) Tap(path);
        EXPECT_EQ(SceneName(), scene);
    }

    Prefs::SaveIsGetNewBadge(true);
    Visit();
    Tap("Button_NewBadgeGoto");
    EXPECT_EQ(SceneName(), "BadgeList");
}

TEST_F(Menu, GoingOnlineEndsTheSavedMatchButKeepsTheRepair) {
    SetUpMatch([](Candidate& match) { match.funds = 1; });
    // A nickname of spaces counts as none, so the online button leads to the profile editor and
    // not to the search.
    Prefs::SaveNickname("  ");
    Visit();
    Tap("Btn_Play");
    EXPECT_FALSE(IsShown("Image_ModeOnlineMaintenance") || IsShown("Text_ModeProfileOffline"));
    Tap("Button_ModeOnline");
    EXPECT_EQ(SceneName(), "ProfileEdit");
    // The saved match ends at the tap, even though no online match has begun. The funds were
    // raised from 1 before that, and ending the match must not write the old value back.
    EXPECT_FALSE(Record().isGameStart);
    EXPECT_GT(Record().funds, 1);
}

TEST_F(Menu, ASavedMatchIsContinuedOrRestarted) {
    for (const bool continues : {true, false}) {
        // One day left serves as the mark: a continued match still has it, while a restarted one
        // begins with a different number.
        SetUpMatch([](Candidate& match) { match.remainingNumberofDays = 1; });
        Visit();
        TapAndPicture("Btn_Play", "mode");
        TapAndPicture("Button_ModeSingle", "continue");
        Tap("Button_ContinueClose");
        // Closing the question closes the choice of mode beneath it as well, so the way to it
        // starts again at the play button.
        EXPECT_EQ(Popups(), "");
        Tap("Btn_Play");
        Tap("Button_ModeSingle");
        Tap(continues ? "Button_Continue" : "Button_Restart");
        ASSERT_EQ(SceneName(), "Game");
        EXPECT_EQ(Record().remainingNumberofDays == 1, continues);
    }
}

TEST_F(Menu, OnlyALiveSingleMatchIsOfferedEvenWithNoDayLeftAndNoNetwork) {
    GoOffline();
    // Pointers to the three flags that rule out continuing. The address of an inherited member has
    // the type of its base class, and the casts bring all three to one type so that the list can
    // be looped over.
    for (bool Candidate::*const end : {&Candidate::isOnline, static_cast<bool Candidate::*>(&Candidate::IsOut),
                                       static_cast<bool Candidate::*>(&Candidate::IsBankrupt)}) {
        SetUpMatch([end](Candidate& match) { match.*end = true; });
        Visit();
        Tap("Btn_Play");
        Tap("Button_ModeSingle");
        // The game opens straight away, without asking whether to continue a match that was online
        // or is already over.
        EXPECT_EQ(SceneName(), "Game");
    }

    // With no day left but none of the three flags set, the match still counts as alive and is
    // offered.
    SetUpMatch([](Candidate& match) { match.remainingNumberofDays = 0; });
    Visit();
    EXPECT_FALSE(CanTap("Btn_Cheer"));
    TapAndPicture("Btn_Play", "mode-offline");
    EXPECT_FALSE(CanTap("Button_ModeOnline") || CanTap("Button_ModeProfile"));
    EXPECT_TRUE(IsShown("Image_ModeOnlineMaintenance") && IsShown("Text_ModeProfileOffline"));
    Tap("Button_ModeSingle");
    EXPECT_EQ(Popups(), "Continue");
}

TEST_F(Menu, TheSettingsFlipAndOfferOnlyLinksThatAreSet) {
    Links::instance->PrivacyPolicyURL = "https://example.com/privacy";
    Visit();
    Tap("Button_Setting");
    // No link was set for this button, so it stays hidden, while the policy button appears with
    // the link given above.
    EXPECT_FALSE(IsShown("Button_Egg"));
    Tap("Button_PrivacyPolicy");
    EXPECT_THAT(Take(Kind::Link), ElementsAre("https://example.com/privacy"));

    // The tap that turns the sound off must itself be silent, and the one that turns it on again
    // must be heard. Earlier taps are cleared from the journal first.
    Take(Kind::Sound);
    TapAndPicture("Button_Audio", "settings");
    EXPECT_THAT(Take(Kind::Sound), IsEmpty());
    Tap("Button_Audio");
    EXPECT_THAT(Take(Kind::Sound), ElementsAre("Clip_Tap"));
    Tap("Button_Vibrator");
    EXPECT_FALSE(Prefs::LoadIsVibrations());
}

TEST_F(Menu, EachLeaderboardGetsItsOwnScore) {
    Candidate record = Record();
    // The three scores differ, so a board that received another one's score would be noticed.
    record.win = 7;
    record.onlinewin = 3;
    Prefs::SaveCandidate(record.id, record);
    Prefs::SaveTicket(999);
    Visit();
    Tap("Btn_Bag");
    TapAndPicture("Button_Leaderboard", "leaderboards");
    // The 0 is the candidate that MenuVisit plays, whose record was changed above.
    for (const auto& [button, board, score] : {std::tuple{"Single", BoardIds::SingleWins(0), "7"},
                                               {"Online", BoardIds::OnlineWins(0), "3"},
                                               {"TheRichList", BoardIds::RichList(), "999"}}) {
        Tap(QString("Button_Leaderboard") + button);
        Wait(0.5);
        const QString sent = Take(Kind::Score).join(' ');
        EXPECT_TRUE(sent.contains(board) && sent.endsWith(score)) << sent.toStdString();
        Back();
        Wait(0.1);
    }
    Back();
    EXPECT_EQ(Popups(), "");
}

TEST_F(Menu, TheBackKeyClosesPopupsInItsOwnOrderAndThenAsks) {
    Prefs::SavePlayTimes(2);
    Open("Menu");
    // Shorter than the wait in Visit, so that the settings open first and the daily reward then
    // appears on top of them.
    Wait(1);
    Tap("Button_Setting");
    Wait(2);
    ASSERT_EQ(Popups(), "Setting Dailyrewards");
    Take(Kind::Event);
    // The topmost popup goes first: the daily reward, then the settings. With none left, the key
    // opens the exit question, and pressing it again closes that instead of quitting.
    for (const char* left : {"Setting", "", "Exit", "", "Exit"}) {
        Back();
        EXPECT_EQ(Popups(), left);
    }
    EXPECT_THAT(Take(Kind::Event), ElementsAre("Settings:Close"));
    // Leaving the daily reward with the back key pays nothing.
    EXPECT_EQ(Prefs::LoadTicket(), 0);

    bool hasQuit = false;
    // Declared after hasQuit and so destroyed before it, which ends the subscription while the
    // flag it refers to still exists.
    const Lifetime life;
    Device::instance->QuitRequested.Subscribe(life, [&] { hasQuit = true; });
    TapAndPicture("Button_ExitGame", "exit");
    EXPECT_TRUE(hasQuit);
}

TEST_F(Menu, APromptLeadsOnToThePacksOnlyWhenItIsTurnedDown) {
    struct Case {
        void (*arrange)(bool);
        QString leave;  // a button, or else the back key
        QString next;
    };
    Links::instance->FundraisingURL = "https://example.com/fund";
    // The back key is a refusal for the appeal, but not for the badge or the rating, where it
    // leads nowhere. Accepting a prompt does not lead on either, since the player is sent to a
    // link.
    for (const auto& [arrange, leave, next] : {
             Case{Prefs::SaveIsGetNewBadge, "", ""},
             {Prefs::SaveIsRateEnable, "", ""},
             {Prefs::SaveIsRateEnable, "Button_RateClose", "GetAmazingCard"},
             {Prefs::SaveIsRateEnable, "Button_RateSubmit", ""},
             {Prefs::SaveIsFundraisingEnable, "", "GetAmazingCard"},
             {Prefs::SaveIsFundraisingEnable, "Button_FundraisingSubmit", ""},
         }) {
        arrange(true);
        // Set anew in each round, as a round that reached the packs may have changed the count.
        Prefs::SaveNewAmazingCardCount(1);
        Visit();
        Picture("Menu-prompt-" + Popups());
        leave.isEmpty() ? Back() : Tap(leave);
        EXPECT_EQ(Popups(), next) << leave.toStdString();
    }
    EXPECT_THAT(Take(Kind::Link), ElementsAre("market://details?id=game.tollivar", "https://example.com/fund"));
    EXPECT_TRUE(Prefs::LoadRate() && Prefs::LoadIsFundraisingReaded());
}

TEST_F(Menu, TheNewBadgeLeadsOnToTheAppealWhoseButtonNeedsALink) {
    Prefs::SaveIsGetNewBadge(true);
    Prefs::SaveIsFundraisingEnable(true);
    Visit();
    // The appeal comes next after the badge even without a link, but then without the button that
    // would open one.
    TapAndPicture("Button_NewBadgeClose", "appeal-without-link");
    EXPECT_EQ(Popups(), "Fundraising");
    EXPECT_FALSE(IsShown("Button_FundraisingSubmit"));
}

TEST_F(Menu, ADoubleTapNeitherDropsThePacksNorOpensTheProfile) {
    // The place is worked out once, before the first tap, so the second lands on whatever has
    // appeared there 0.1 seconds later. It lies a quarter of the button's height above the centre,
    // which is 20 pixels for a height of 80.
    const auto doubleTap = [this](const QString& path) {
        const QRectF button = driver->See(path).value().rect;
        const QPointF place = button.center() - QPointF(0, button.height() / 4);
        driver->TapAt(place);
        Wait(0.1);
        driver->TapAt(place);
    };
    Prefs::SaveIsGetNewBadge(true);
    Prefs::SaveNewAmazingCardCount(1);
    Visit();
    doubleTap("Button_NewBadgeClose");
    ASSERT_EQ(Popups(), "GetAmazingCard");
    Tap("Button_GetAmazingCardClose");

    // The choice of mode opens under the finger here, and the second tap must not set off the
    // profile button.
    doubleTap("Btn_Play");
    EXPECT_EQ(SceneName(), "Menu");
}

TEST_F(Menu, ItSnowsAtTheTurnOfTheYear) {
    Restart("2026-12-24T20:00:00");
    BePlaying(13, 99);
    // The restart moves the clock far past the time at which the menu was made quiet, so the
    // streak would be due again without this.
    Prefs::SaveFiveDayRewardLastDatetime(Clock::Now());
    // One past the last challenge, number 34, which means that the chain is finished and its
    // button takes no taps.
    Prefs::SaveChallengeCurrentID(35);
    Prefs::SaveTicket(9'999'999);
    for (int id = 0; id < 700; ++id) Prefs::SaveQuizAnswered(id);
    Visit();
    Picture("Menu-veteran");
    EXPECT_TRUE(IsShown("SnowHard"));
    EXPECT_FALSE(CanTap("Btn_Challenge"));
}

}  // namespace
}  // namespace tollivar
