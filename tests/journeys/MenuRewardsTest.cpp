/*
 * Checks what the menu's reward popups pay and which popup follows which: the daily tickets, the
 * five-day streak, card packs and challenges. Tests first write the saved data that makes a reward
 * due, then call Visit so that the menu reads it, and compare the stored amounts with the texts on
 * screen. Rewards are stored at the tap while the counters on screen catch up over time, so stored
 * values can be checked at once but texts need a Wait. Restarting with a later clock makes timed
 * rewards due again.
 */
#include <limits>

#include "hub/progress/Challenges.h"
#include "journeys/MenuVisit.h"
#include "services/ApplovinInit.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::ElementsAre;

class MenuRewards : public MenuVisit {
protected:
    // Moves the clock on by 25 hours, an hour more than a full day, and clears the badge flag so
    // that an earlier badge does not open its popup in front of the reward.
    void ComeBackTomorrow() {
        Restart(Clock::Now().addSecs(25 * 3600).toString(Qt::ISODate));
        Prefs::SaveIsGetNewBadge(false);
        Visit();
    }
};

TEST_F(MenuRewards, TheDailyRewardIsStoredAtTheTapAndFollowedByThePacks) {
    Prefs::SavePlayTimes(2);
    Prefs::SaveNewAmazingCardCount(1);
    Visit();
    Picture("Menu-daily");
    const int amount = TextOf("Text_DailyrewardsTicketsCount").toInt();
    EXPECT_TRUE(amount >= 350 && amount < 650) << amount;
    Tap("Button_DailyrewardsGet");
    // No time passes between the tap and this check, so the tickets must be saved before their
    // flight starts.
    EXPECT_EQ(Prefs::LoadTicket(), amount);
    Wait(0.4);
    Picture("Menu-tickets-flying");
    WaitFor("Panel_GetAmazingCard");
    EXPECT_EQ(TextOf("Text_TotalTicket").toInt(), amount);

    ComeBackTomorrow();
    // Closing the popup gives up the tickets but still leads on to the pack, which was left
    // unclaimed on the day before.
    Tap("Button_DailyrewardsClose");
    EXPECT_EQ(Popups(), "GetAmazingCard");
    EXPECT_EQ(Prefs::LoadTicket(), amount);
}

TEST_F(MenuRewards, TwoStreaksUnlockTheTwoHiddenCandidates) {
    for (const int candidate : {9, 10}) {
        for (int day = 1; day <= 5; ++day) {
            ComeBackTomorrow();
            // A badge earned on the way opens before the streak. Leaving it with the back key
            // leads to no other popup, so the streak is opened by its button.
            if (Popups() == "NewBadge") {
                Back();
                Tap("Btn_DailyReward");
            }
            if (day == 3) Picture(QString("Menu-streak-%1").arg(candidate));
            Tap("Button_FiveDayrewardsGet");
            // The claim closes the button at once, so a second tap cannot pay the same day again.
            EXPECT_FALSE(CanTap("Button_FiveDayrewardsGet"));
        }
        EXPECT_FALSE(CandidateManager::GetCandidate(candidate).isLock);
        WaitForScene("UpgradeDetail");
        EXPECT_EQ(Prefs::LoadSelectedCandidateID_UpgradeDetail(), candidate);
    }
    // One streak pays 45 + 550 + 1250 + 3250 = 5095 tickets, and two make 10190. Days 1 to 4 are
    // followed by a restart right after the tap, so the sum also proves that the claim does not
    // wait for its animation.
    EXPECT_EQ(Prefs::LoadTicket(), 2 * (45 + 550 + 1250 + 3250)) << "quitting during the stamp loses nothing";

    Visit();
    TapAndPicture("Btn_DailyReward", "streak-waiting");
    // 23 hours and 60 minutes together are the full 24 hours until the next claim.
    EXPECT_EQ(TextOf("Text_RewardWaitingTime_HR") + " " + TextOf("Text_RewardWaitingTime_Min"), "23 60");
    EXPECT_TRUE(IsShown("Image_Day5Reward_GetTicket"));
    EXPECT_FALSE(IsShown("Button_FiveDayrewardsGet"));
}

TEST_F(MenuRewards, OverlappingCountsEndOnWhatIsStored) {
    Prefs::SavePlayTimes(2);
    ComeBackTomorrow();
    Tap("Button_DailyrewardsGet");
    // The streak is claimed while the daily tickets are still being counted up. Two counts then
    // run on one text, and the later end must not leave an outdated total.
    Tap("Btn_DailyReward");
    Tap("Button_FiveDayrewardsGet");
    Wait(5);
    EXPECT_EQ(Popups(), "");
    EXPECT_EQ(TextOf("Text_TotalTicket").toInt(), Prefs::LoadTicket());
}

TEST_F(MenuRewards, OnlyAPopupThatIsDoneWithLeadsOnToThePacks) {
    struct Case {
        // A plain function pointer, so the lambdas below must not capture anything.
        void (*arrange)();
        QStringList leave;  // taps; none for the back key
        QString next;
    };
    const auto nothing = [] {};
    // 25 hours since the last claim make the streak due, and 13 hours are enough for the daily
    // reward.
    const auto streakDue = [] { Prefs::SaveFiveDayRewardLastDatetime(Clock::Now().addSecs(-25 * 3600)); };
    const auto dailyDue = [] {
        Prefs::SavePlayTimes(2);
        Prefs::SaveDailyrewardsDatetime(Clock::Now().addSecs(-13 * 3600));
    };
    for (const auto& [arrange, leave, next] : {
             Case{nothing, {"Btn_Bag", "Button_Promotion", "Button_PromotionClose"}, "GetAmazingCard"},
             {streakDue, {"Button_FiveDayrewardsGet"}, "GetAmazingCard"},
             {streakDue, {}, ""},
             {dailyDue, {}, ""},
         }) {
        // The count is zero while the menu opens and is raised afterwards. The packs can then
        // appear only as a result of leaving a popup, not as part of the visit itself.
        Prefs::SaveNewAmazingCardCount(0);
        arrange();
        Visit();
        Prefs::SaveNewAmazingCardCount(1);
        for (const QString& path : leave) Tap(path);
        if (leave.isEmpty()) Back();
        Wait(4.5);
        EXPECT_EQ(Popups(), next) << leave.join(' ').toStdString();
        EXPECT_EQ(Prefs::LoadNewAmazingCardCount(), 1) << "packs that are not offered wait for a later visit";
    }
    // The first streak case claims one day. Had the back key in the second claimed as well, this
    // would be 2.
    EXPECT_EQ(Prefs::LoadFiveDayRewardContinuousDays(), 1) << "a streak popup left with the back key claims nothing";
}

TEST_F(MenuRewards, PacksAreTakenDoubledOrDropped) {
    Prefs::SaveNewAmazingCardCount(1);
    Visit();
    Picture("Menu-one-pack");
    Tap("Button_GetAmazingCardGet");
    EXPECT_EQ(Prefs::LoadAmazingCardCount(), 1);

    Prefs::SaveNewAmazingCardCount(2);
    Visit();
    Picture("Menu-two-packs");
    // Empties the journal, so that the list below holds just what the ad tap causes.
    Take(Kind::Event);
    WatchAd("Button_GetAmazingCardrWatchADs");
    EXPECT_THAT(Take(Kind::Event), ElementsAre("AmazingCard:GetMenu:WatchADs:Click", "AmazingCard:GetMenu:Get",
                                               "AmazingCard:GetMenu:WatchADs:Complete", "WatchAds:AmazingCard"));
    Wait(1.2);
    // One pack from before plus two doubled to four makes five.
    EXPECT_EQ(TextOf("Text_AmazingCardCount"), "5");

    Prefs::SaveNewAmazingCardCount(3);
    Visit();
    Back();
    // The back key drops the three waiting packs: none remain for a later visit and none are
    // added.
    EXPECT_EQ(Prefs::LoadNewAmazingCardCount(), 0);
    EXPECT_EQ(Prefs::LoadAmazingCardCount(), 5);
}

TEST_F(MenuRewards, OfflineThePacksAdSaysItNeedsTheNetwork) {
    GoOffline();
    Prefs::SaveNewAmazingCardCount(2);
    Visit();
    EXPECT_EQ(TextOf("Button_GetAmazingCardrWatchADs"), "連上網路才能看");
    EXPECT_FALSE(CanTap("Button_GetAmazingCardrWatchADs"));
    Picture("Menu-two-packs-offline");
    Tap("Button_GetAmazingCardGet");
    EXPECT_EQ(Prefs::LoadAmazingCardCount(), 2);
}

TEST_F(MenuRewards, AnyPileOfPacksIsTakenAndCountedInAFewSeconds) {
    // The second count is 1073741824. Doubled it is 2147483648, one more than an int can hold, so
    // the stock must stop at 2147483647. The expected value is worked out in 64 bits for the same
    // reason.
    for (const int waiting : {1000, std::numeric_limits<int>::max() / 2 + 1}) {
        Prefs::SaveAmazingCardCount(0);
        Prefs::SaveNewAmazingCardCount(waiting);
        Visit();
        WatchAd("Button_GetAmazingCardrWatchADs");
        const int taken = Prefs::LoadAmazingCardCount();
        EXPECT_EQ(taken, static_cast<int>(std::min<std::int64_t>(2LL * waiting, std::numeric_limits<int>::max())));
        Wait(12);
        EXPECT_EQ(TextOf("Text_AmazingCardCount").toInt(), taken) << waiting;
    }
}

TEST_F(MenuRewards, ChallengesArePaidPlainOrDoubledAndOnlyOnce) {
    Prefs::AddChallenge0CurrentValue();
    Visit();
    TapAndPicture("Btn_Challenge", "challenge");
    EXPECT_EQ(TextOf("Text_Progress"), "1/2");
    EXPECT_EQ(TextOf("Text_Challenge_Info_RewardDescription"), "當你完成了#前進凱道,立刻能拿到350張升級券!");
    Back();

    Prefs::AddChallenge0CurrentValue();
    TapAndPicture("Btn_Challenge", "challenge-met");
    EXPECT_THAT(Take(Kind::Event), Contains("Challenge:Level_0"));
    Tap("Button_ChallengeGet");
    EXPECT_EQ(Prefs::LoadTicket(), 350);

    // The next challenge is met from the start: 12 is the level that MenuVisit gives its
    // candidate, and 5 is the goal.
    EXPECT_EQ(TextOf("Text_Progress"), "12/5");
    WatchAd("Button_ChallengeWatchADs");
    EXPECT_EQ(Prefs::LoadAmazingCardCount(), 6);

    for (const int badge : {1, 2}) Prefs::SaveBadgeUnlocked(badge);
    // No ad was asked for here, so the callback must neither pay nor move the chain on from
    // challenge 2.
    ApplovinInit::instance->OnRewardedVideoReceivedReward();
    EXPECT_EQ(Prefs::LoadChallengeCurrentID(), 2) << "a stray reward pays nothing";
}

TEST_F(MenuRewards, TheRewardOfAnAdLeftEarlyCannotPayTheNextChallenge) {
    Prefs::SaveChallengeCurrentID(5);
    for (int card = 0; card < 5; ++card) Prefs::SaveAmazingCardUnlocked(card);
    Visit();
    Tap("Btn_Challenge");
    Tap("Button_ChallengeWatchADs");
    // Leaving the ad must also withdraw its claim. The plain reward is then taken, and a reward
    // that arrives later finds nothing to pay: one step in the chain and 550 tickets.
    Tap("Button_CloseAd");
    Tap("Button_ChallengeGet");
    ApplovinInit::instance->OnRewardedVideoReceivedReward();
    EXPECT_EQ(Prefs::LoadChallengeCurrentID(), 6);
    EXPECT_EQ(Prefs::LoadTicket(), 550);
}

TEST_F(MenuRewards, DoubledEnergyIsStoredInMinutes) {
    Prefs::SaveChallengeCurrentID(3);
    Prefs::SaveChallenge3CurrentValue(true);
    Visit();
    TapAndPicture("Btn_Challenge", "challenge-feat");
    EXPECT_EQ(TextOf("Text_Get_Reward_Value"), "無限2小時");
    WatchAd("Button_ChallengeWatchADs");
    // Two hours are 120 minutes, and doubled they are 240.
    EXPECT_EQ(Prefs::LoadInfinitePowerTimeRemaining(), 240);
}

TEST_F(MenuRewards, EveryChallengeFitsItsPanelAndTheLastEndsTheChain) {
    Visit();
    for (int id = 0; id < ChallengeCount; ++id) {
        Prefs::SaveChallengeCurrentID(id);
        // Challenges other than 8 share one picture name, and the last challenge is the last to
        // use it.
        TapAndPicture("Btn_Challenge", id == 8 ? "challenge-long" : "challenge-last");
        Back();
    }

    // The loop has left the last challenge current, and these levels fulfil it.
    for (int id = 1; id <= 5; ++id) BePlaying(id, 99);
    Tap("Btn_Challenge");
    Tap("Button_ChallengeGet");
    // The chain has 35 challenges, numbered 0 to 34. The start of number 35 is still logged,
    // although no such challenge exists, and the menu shows the finished mark instead.
    EXPECT_THAT(Take(Kind::Progression), ElementsAre("Complete:Challenge_34", "Start:Challenge_35"));
    EXPECT_EQ(Popups(), "");
    EXPECT_TRUE(IsShown("Image_ChallengeFinished"));
    EXPECT_FALSE(CanTap("Btn_Challenge"));
}

}  // namespace
}  // namespace tollivar
