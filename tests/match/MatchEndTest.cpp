/*
 * Checks what happens once a match is over: the count and its winner, the tickets, streaks and
 * prompts, then badges and challenges, and finally the turnout display and the prize wheel. Most
 * rules write their results to the preferences, so a test keeps a World alive around them and
 * reads the values back. Whether a case gets a World of its own or shares one matters, since
 * progress from earlier matches carries over within it.
 */
#include <gmock/gmock.h>

#include "match/rules/MatchAwards.h"
#include "match/rules/MatchBooking.h"
#include "match/rules/Turnout.h"
#include "match/rules/VoteCount.h"
#include "match/rules/WheelPrizes.h"
#include "state/PlayerPrefsHelper.h"
#include "support/FinishedMatch.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;
using testing::ElementsAre;

// Books a fresh finished match with just these two flags changed. Results pile up in the
// preferences, so calling it repeatedly plays out a history of matches.
void Book(bool won, bool online = false) {
    Candidate match = FinishedMatch();
    match.isWin = won;
    match.isOnline = online;
    BookMatch(match);
}

TEST(VoteCountTest, OnlyAClearLeadWinsAndANarrowDefeatIsClose) {
    struct Case {
        const char* name;
        std::array<std::int64_t, 3> supporters;
        bool isLastRivalOut;
        std::optional<int> winner;
        bool isClose;
    };
    // Supporters are listed with the player first, and winners use the same index. The limit grows
    // with the total: 120 behind among 40,120 is close, 122 among 40,122 is not. The same 122 is
    // close again when a rival who is out adds 90,000, though that rival cannot win.
    const Case cases[] = {
        {"two votes' lead", {2004, 2000, 2000}, false, 0, false},
        {"a tie at the top", {2000, 2000, 10}, false, std::nullopt, true},
        {"the rivals tie", {10, 2000, 2000}, false, std::nullopt, true},
        {"at the limit", {20'000, 0, 20'120}, false, 2, true},
        {"past the limit", {20'000, 20'122, 0}, false, 1, false},
        {"a rival who is out only widens the limit", {20'000, 20'122, 90'000}, true, 1, true},
        {"nobody votes", {1, 0, 0}, false, std::nullopt, true},
    };
    const World world;
    for (const Case& test : cases) {
        Candidate match = FinishedMatch();
        match.supporterOnGame = test.supporters[0];
        match.CompetitorArray[0].supporterOnGame = test.supporters[1];
        match.CompetitorArray[1].supporterOnGame = test.supporters[2];
        match.CompetitorArray[1].IsOut = test.isLastRivalOut;
        const VoteCount count = CountVotes(match);
        // The winner has to be marked first, because IsCloseDefeat sees only the match and not the
        // count.
        MarkWinner(match, count);
        EXPECT_EQ(count.winner, test.winner) << test.name;
        EXPECT_EQ(IsCloseDefeat(match), test.isClose) << test.name;
        // The shares add up to 1, or to 0 when there are no votes to divide by.
        EXPECT_NEAR(count.shares[0] + count.shares[1] + count.shares[2], count.TotalVote ? 1 : 0, 1e-6) << test.name;
    }
}

TEST(VoteCountTest, AShareAtTheGoalMeetsOnlyTheCurrentChallenge) {
    const World world;
    Prefs::SaveChallengeCurrentID(20);
    // Just below the goal of 0.65 nothing happens; reaching it exactly is enough.
    AdvanceShareChallenge(0.64f);
    EXPECT_FALSE(Prefs::LoadChallenge20CurrentValue());
    AdvanceShareChallenge(0.65f);
    EXPECT_TRUE(Prefs::LoadChallenge20CurrentValue());
    EXPECT_FALSE(Prefs::LoadChallenge3CurrentValue());
}

TEST(MatchBookingTest, TheRewardIsSinglePrecisionShrinksOnFailureAndIsNeverNegative) {
    Candidate match = FinishedMatch({{.id = 7}});
    EXPECT_EQ(TicketReward(match), 350);
    // Dropping out lowers the reward of the very same match. The flag stays set below, where a
    // hugely negative following stops at 0.
    match.IsOut = true;
    EXPECT_EQ(TicketReward(match), 227);
    match.supporterOnGame = -50'000'000;
    EXPECT_EQ(TicketReward(match), 0);
}

TEST(MatchBookingTest, StreaksAndPromptsFollowTheMatchesPlayed) {
    const World world("2020-06-01T12:00:00");
    // Two defeats, then two wins: the wins build a streak of 2 and wipe out the losses. Later,
    // three defeats do the reverse.
    for (const bool won : {false, false, true, true}) Book(won);
    EXPECT_EQ(std::pair(Prefs::LoadStreakCount(), Prefs::LoadLossCount()), std::pair(2, 0));
    EXPECT_TRUE(Prefs::LoadIsFundraisingEnable());
    EXPECT_FALSE(Prefs::LoadIsRateEnable());
    // Matches 5 to 7. The rating prompt is on by the seventh match, the letter only with the
    // eighth.
    for (int match = 5; match <= 7; ++match) Book(false);
    EXPECT_EQ(std::pair(Prefs::LoadStreakCount(), Prefs::LoadLossCount()), std::pair(0, 3));
    EXPECT_TRUE(Prefs::LoadIsRateEnable());
    EXPECT_FALSE(Prefs::LoadIsLetterEnable());
    Book(true);
    EXPECT_TRUE(Prefs::LoadIsLetterEnable());
}

TEST(MatchBookingTest, NightsCountOnceEachAndOnlyInARow) {
    World world("2026-06-01T02:30:00");
    // Each step counts from the one before. The matches fall at 02:30, 03:15 the same night, 01:00
    // on the 2nd, 04:00 on the 3rd and 03:00 on the 5th. The second adds nothing, the third makes
    // two in a row, 04:00 is too late to count, and the gap starts the row over at 1.
    const std::pair<double, int> hoursLaterAndNights[] = {{0, 1}, {0.75, 1}, {21.75, 2}, {27, 2}, {47, 1}};
    for (const auto& [hours, nights] : hoursLaterAndNights) {
        world.clock.Advance(hours * 3600);
        Book(true);
        EXPECT_EQ(Prefs::LoadNightCatsDaysCount(), nights) << hours;
    }
}

TEST(MatchAwardsTest, ChallengesCountTheirOwnKindOfMatch) {
    // After, in this order: offline win, online win, online loss, online win, offline loss.
    const std::tuple<int, IntKey, int> cases[] = {
        {0, keys::Challenge0CurrentValue, 1},   {4, keys::Challenge4CurrentValue, 2},
        {12, keys::Challenge12CurrentValue, 2}, {14, keys::Challenge14CurrentValue, 0},
        {23, keys::Challenge23CurrentValue, 1}, {24, keys::Challenge24CurrentValue, 2},
        {26, keys::Challenge26CurrentValue, 1}, {27, keys::Challenge27CurrentValue, 0},
        {29, keys::Challenge29CurrentValue, 1},
    };
    const World world;
    for (const auto& [challenge, key, value] : cases) {
        // Progress is made only while a challenge is the current one. The cases share a World, so
        // if challenge 4 had also counted during the round of challenge 0, it would end above its
        // 2.
        Prefs::SaveChallengeCurrentID(challenge);
        Book(true);
        for (const bool won : {true, false, true}) Book(won, true);
        Book(false);
        EXPECT_EQ(key.Load(), value) << challenge;
    }
}

TEST(MatchAwardsTest, BadgesFollowTheCandidateTheFundsAndTheAnswersGiven) {
    struct Case {
        int id;
        bool won;
        std::int64_t funds;
        std::vector<std::pair<int, int>> answers;
        QString badges;
    };
    const Case cases[] = {
        {0, false, 199'999'999, {{139, 2}, {45, 1}}, ""}, {1, true, 200'000'000, {{152, 2}, {45, 1}}, "5 23 24 26"},
        {2, true, 10'000, {{198, 0}, {319, 1}}, "7 73"},  {2, false, 200'000'000, {{319, 1}, {323, 1}}, "41"},
        {3, false, 0, {{139, 2}, {286, 0}}, "1 30"},      {4, true, 100'000'000, {}, "2"},
    };
    for (const Case& test : cases) {
        // A new World for each case, so badges and answers from one do not reach the next.
        World world;
        Candidate match = FinishedMatch({{.id = test.id}});
        match.isWin = test.won;
        match.fundsOnGame = test.funds;
        for (const auto& [question, answer] : test.answers) Prefs::AddQuizAnalysis(test.id, question, answer);
        AwardMatchBadges(match);
        // Strips the event names down to the badge numbers, which also pins the order in which
        // they are awarded.
        EXPECT_EQ(world.Take(Journal::Kind::Event).join(' ').remove("Badge:Get:"), test.badges);
    }
}

TEST(MatchAwardsTest, SomeBadgesWaitForAnEventAnEmptyFieldOrAnotherBadge) {
    World world;
    // All calls share one World, so answers and badges add up from step to step, while taking the
    // events leaves each call with only the badges it earned itself. An empty change means the
    // match is used as it is.
    const auto earned = [&](int id, const std::function<void(Candidate&)>& change = {}) {
        Candidate match = FinishedMatch({{.id = id}});
        match.fundsOnGame = 1;
        if (change) change(match);
        AwardMatchBadges(match);
        return world.Take(Journal::Kind::Event).join(' ').remove("Badge:Get:");
    };
    // The answer alone earns nothing; it must also be on record as an answer to an event.
    Prefs::AddQuizAnalysis(3, 95, 2);
    EXPECT_EQ(earned(3), "");
    Prefs::AddEventAnalysis(3, 95, 2);
    EXPECT_EQ(earned(3), "8");

    EXPECT_EQ(earned(0, [](Candidate& match) { match.CompetitorArray[0].IsOut = true; }), "");
    // One rival gone is not enough. The field is empty when both are, whether out or bankrupt.
    EXPECT_EQ(
        earned(0,
               [](Candidate& match) { match.CompetitorArray[0].IsOut = match.CompetitorArray[1].IsBankrupt = true; }),
        "16");

    Prefs::AddQuizAnalysis(2, 198, 0);
    // The answer leads to badge 35 because 34 is already held. In the test above the same
    // candidate gave this answer without 34 and did not get it.
    Prefs::SaveBadgeUnlocked(34);
    EXPECT_EQ(earned(2), "35");
}

TEST(MatchAwardsTest, ChallengesAboutMoneyNeedAClearGapOrTheRightBankrupt) {
    // These are not written into the match, so they must equal the funds that FinishedMatch gives
    // the two rivals.
    constexpr std::int64_t kRicherRival = 123'456'789;
    constexpr std::int64_t kPoorerRival = 87'654'321;
    struct Case {
        int challenge;
        int id;
        std::int64_t funds;
        bool won;
        bool online;
        int progress;
    };
    // Challenge 7 wants more than the richer rival, even in defeat, and 15 a win with less than
    // the poorer one; equal funds fail both. Challenge 14 counts the bankruptcy of candidate 2
    // offline, 19 that of candidate 4 online.
    const Case cases[] = {
        {7, 0, kRicherRival + 1, false, false, 1},
        {7, 0, kRicherRival, true, false, 0},
        {15, 0, kPoorerRival - 1, true, false, 1},
        {15, 0, kPoorerRival, true, false, 0},
        {15, 0, kPoorerRival - 1, false, false, 0},
        {14, 2, 0, false, false, 1},
        {14, 2, 0, false, true, 0},
        {14, 4, 0, false, false, 0},
        {19, 4, 0, false, true, 1},
        {19, 4, 1, false, true, 0},
        {19, 2, 0, false, false, 0},
    };
    for (const Case& test : cases) {
        const World world;
        Prefs::SaveChallengeCurrentID(test.challenge);
        Candidate match = FinishedMatch({{.id = test.id}});
        match.fundsOnGame = test.funds;
        match.IsBankrupt = test.funds == 0;
        match.isWin = test.won;
        match.isOnline = test.online;
        AdvanceMatchChallenge(match);
        const std::map<int, int> progress{{7, Prefs::LoadChallenge7CurrentValue()},
                                          {14, Prefs::LoadChallenge14CurrentValue()},
                                          {15, Prefs::LoadChallenge15CurrentValue()},
                                          {19, Prefs::LoadChallenge19CurrentValue()}};
        // The loop variable refers into the array, so the pointer difference is the index of the
        // case.
        EXPECT_EQ(progress.at(test.challenge), test.progress) << "case " << &test - cases;
    }
}

TEST(MatchAwardsTest, TheTwoFortuneCardsAreCountedEachTime) {
    const World world;
    // Card 79 comes twice and counts twice; card 80 belongs to neither count.
    for (const int card : {78, 79, 80, 79}) CollectCard(card);
    EXPECT_EQ(std::pair(Prefs::LoadGetAmazingCard78Count(), Prefs::LoadGetAmazingCard79Count()), std::pair(1, 2));
}

TEST(TurnoutTest, ItEndsJustPastItsTargetAtAnyFrameRate) {
    for (const float frame : {1 / 144.0f, 1 / 60.0f, 2.0f}) {
        Turnout turnout(61.37f);
        turnout.Advance(frame);
        // One call makes one step, whether the frame lasts 1/144 of a second or two seconds.
        EXPECT_EQ(turnout.Text(), "00.83%");
        for (int frames = 0; frames < 600; ++frames) turnout.Advance(frame);
        EXPECT_TRUE(turnout.IsDone());
        EXPECT_NEAR(turnout.Text().chopped(1).toDouble(), 61.42, 0.06);
    }
}

TEST(WheelPrizesTest, PrizesComeAtTheirOdds) {
    constexpr int kDraws = 15'000;
    const World world;
    WheelDraw draw;
    std::map<int, double> fifteenths;
    // Each draw adds 15 / 15,000, so the sums read directly as parts of fifteen.
    for (int drawn = 0; drawn < kDraws; ++drawn) fifteenths[SegmentOfSeed(draw.NextSeed()).Prize(100)] += 15.0 / kDraws;
    const auto about = [](int prize, int odds) { return testing::Pair(prize, testing::DoubleNear(odds, 0.2)); };
    // The odds 6, 5, 3 and 1 fill the fifteen. The map is sorted by prize, and any other prize
    // would be an extra entry and fail.
    EXPECT_THAT(fifteenths, ElementsAre(about(80, 6), about(120, 5), about(200, 3), about(800, 1)));
}

}  // namespace
}  // namespace tollivar
