/*
 * Checks when the hub offers its rewards and popups by moving the World's clock or by writing the
 * last claim's time into Prefs. The rules read both, so a test sets the saved state first and then
 * asks. Several of the questions also change the state: an offer taken once is not given again at
 * the same moment.
 */
#include "hub/progress/LoginRules.h"

#include <gtest/gtest.h>

#include "hub/progress/PopupChain.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;
using enum ChainLink;

constexpr int kHour = 3600;

class Logins : public testing::Test {
protected:
    void Pass(int seconds) { world.clock.Advance(seconds); }

    World world;
};

TEST_F(Logins, TheDailyRewardWaitsForTwoMatchesAndThenForTwelveHours) {
    Prefs::SavePlayTimes(1);
    EXPECT_FALSE(CheckDailyrewards());
    Prefs::SavePlayTimes(2);
    // The limit is inclusive: 43199 seconds are too few and 43200 are enough. The yes uses the
    // offer up, so the same question asked again at once gets a no.
    Pass(12 * kHour - 1);
    EXPECT_FALSE(CheckDailyrewards());
    Pass(1);
    EXPECT_TRUE(CheckDailyrewards());
    EXPECT_FALSE(CheckDailyrewards());
}

TEST_F(Logins, AStreakGoesOnBetween24And48Hours) {
    struct Case {
        int seconds;
        bool isOffered;
        int days;
    };
    // Both limits belong to the streak: exactly 24 and exactly 48 hours keep its 3 days. One
    // second past 48 hours still brings an offer, but the count starts again from 0. Each case
    // writes both saved values anew, so none depends on the one before.
    for (const auto [seconds, isOffered, days] :
         {Case{24 * kHour - 1, false, 3}, {24 * kHour, true, 3}, {48 * kHour, true, 3}, {48 * kHour + 1, true, 0}}) {
        Prefs::SaveFiveDayRewardContinuousDays(3);
        Prefs::SaveFiveDayRewardLastDatetime(Clock::Now().addSecs(-seconds));
        EXPECT_EQ(CheckFiveDayrewardsAuto(), isOffered) << seconds;
        EXPECT_EQ(OpenStreak(), days) << seconds;
    }
}

TEST_F(Logins, TheWaitReadsFromSixtyMinutesDown) {
    // Minutes run from 60 down to 1 rather than from 59 to 0. After 300 minutes 19 hours are left,
    // which reads as 18 and 60; after 359 it is 18 and 1. A last claim 30 minutes in the future
    // gives 24 and 30.
    for (const auto& [minutes, wait] : {std::pair{300, StreakWait{18, 60}}, {359, {18, 1}}, {-30, {24, 30}}}) {
        Prefs::SaveFiveDayRewardLastDatetime(Clock::Now().addSecs(-minutes * 60LL));
        EXPECT_EQ(TimeToNextClaim(), wait) << minutes;
    }
}

TEST_F(Logins, ThreeStreaksUnlockTwoCandidatesAndThenPayTickets) {
    constexpr int kFourDays = 45 + 550 + 1250 + 3250;
    // The rounds share one save, so each finds the candidates that the earlier ones unlocked. The
    // first four days pay 5095 tickets every time; with both candidates owned, the last day pays
    // 5199 more, 10294 in all.
    for (const auto candidate : {std::optional(9), std::optional(10), std::optional<int>()}) {
        Prefs::SaveTicket(0);
        std::optional<StreakPrize> prize;
        for (int day = 1; day <= kStreakDays; ++day) {
            prize = ClaimStreakDay();
            ASSERT_TRUE(prize);
            EXPECT_EQ(prize->day, day);
            EXPECT_FALSE(ClaimStreakDay());
            // Exactly one day keeps the streak unbroken and opens the next claim.
            Pass(24 * kHour);
        }
        EXPECT_EQ(prize->candidate, candidate);
        EXPECT_EQ(Prefs::LoadTicket(), kFourDays + (candidate ? 0 : 5199));
        EXPECT_EQ(CandidateManager::GetCandidate(10).isLock, candidate == 9);
    }
}

TEST_F(Logins, EachVisitTakesOneLinkOfTheChain) {
    Prefs::SaveIsRateEnable(true);
    Prefs::SaveIsFundraisingEnable(true);
    Prefs::SavePlayTimes(2);
    // A visit that shows a new badge or a promotion takes no link and uses none up: Rate still
    // comes on the next visit. The clock stands still here, so the order is the chain's own.
    EXPECT_EQ(TakeLinkAfterIntro({.newBadge = true}), None);
    EXPECT_EQ(TakeLinkAfterIntro(), Rate);
    EXPECT_EQ(TakeLinkAfterIntro(), Fundraising);
    EXPECT_EQ(TakeLinkAfterIntro({.promotion = true}), None);
    EXPECT_EQ(TakeLinkAfterIntro(), Dailyrewards);
    EXPECT_EQ(TakeLinkAfterIntro(), FiveDayrewards);
    ClaimStreakDay();
    EXPECT_EQ(TakeLinkAfterIntro(), Packs);
}

TEST_F(Logins, WhatHasBeenAnsweredIsNotAskedAgain) {
    ClaimStreakDay();
    Prefs::SaveIsFundraisingEnable(true);
    Prefs::SaveIsPromotionReaded(true);
    // Fundraising is enabled and unread, yet the answer is Packs: after a new badge the chain is
    // joined behind that link. No matches are saved, which keeps the daily reward out of the way.
    EXPECT_EQ(TakeLinkAfterNewBadge(), Packs);

    Prefs::SaveIsRateEnable(true);
    Prefs::SaveRate(true);
    Prefs::SaveIsFundraisingReaded(true);
    EXPECT_EQ(TakeLinkAfterIntro(), Packs);
}

}  // namespace
}  // namespace tollivar
