/*
 * Writes progress straight into Prefs and the candidate records, then asks the menu's rules what
 * follows from it: badges, red dots, challenges and snow. Badges are observed from outside,
 * through the events that CheckBadge leaves in the World's journal. Badges already owned are not
 * awarded again, so the visits within a test build on each other and their order matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/progress/BadgeRules.h"
#include "hub/progress/Challenges.h"
#include "hub/progress/Collected.h"
#include "hub/progress/MenuRules.h"
#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;
using testing::ElementsAre;
using testing::IsEmpty;

class Progress : public testing::Test {
protected:
    // The World member is complete before this body runs, so the choice lands in the fresh save. A
    // new save has no candidate selected.
    Progress() { Prefs::SaveSelectedCandidateID(0); }

    // The badges that one visit to the menu awards, in order.
    std::vector<int> Visit() {
        CheckBadge();
        std::vector<int> badges;
        // The badge's number is what follows the second colon of an event. Taking the events also
        // clears them for the next visit.
        for (const QString& event : world.Take(Journal::Kind::Event)) badges.push_back(event.section(':', 2).toInt());
        return badges;
    }

    static void Set(int id, int Candidate::*field, int value) {
        // The record is a copy, so the change counts only once it is saved.
        Candidate record = CandidateManager::GetCandidate(id);
        record.*field = value;
        Prefs::SaveCandidate(id, record);
    }

    World world;
};

TEST_F(Progress, ABadgeThatNeedsOthersFollowsOnlyWhenItsRuleComesLater) {
    EXPECT_THAT(Visit(), ElementsAre(13));
    EXPECT_THAT(Visit(), IsEmpty());

    Prefs::SaveWatchRewardedADsCount(500);
    for (const int question : {303, 305, 306}) Prefs::AddQuizAnalysis(14, question, 1);
    Prefs::AddQuizAnalysis(0, 307, 0);
    Prefs::AddEventAnalysis(0, 307, 1);
    EXPECT_THAT(Visit(), ElementsAre(37, 38, 39, 42, 44, 66));
    // Nothing was saved since the last visit. The rules run once per visit and in order, so a
    // badge that rests on one with a later rule has to wait for the next visit.
    EXPECT_THAT(Visit(), ElementsAre(45));
}

TEST_F(Progress, TheRecordBadgesCountTheRightMatches) {
    // Takes badge 13, which a new save earns at once, out of the lists below.
    Visit();
    for (int id = 5; id < 10; ++id) Set(id, &Candidate::onlinewin, 19);
    for (int id = 5; id < 9; ++id) Set(id, &Candidate::win, 80);
    EXPECT_THAT(Visit(), IsEmpty());

    // Candidate 5 goes from 80 + 19 = 99 wins, online ones included, to 100.
    Set(5, &Candidate::win, 81);
    EXPECT_THAT(Visit(), ElementsAre(19));
    Set(9, &Candidate::win, 1);
    EXPECT_THAT(Visit(), ElementsAre(4));
    // Five candidates with 19 online wins make 95 online matches, and these five losses bring them
    // to 100.
    Set(4, &Candidate::onlinelose, 5);
    EXPECT_THAT(Visit(), ElementsAre(12, 36));
}

TEST_F(Progress, EveryBadgeIsEarnedEitherAtTheMenuOrOnTheSpot) {
    for (int answer = 0; answer < 3; ++answer) {
        for (int id = 0; id < CandidateManager::NormalQuizCount; ++id) Prefs::AddQuizAnalysis(3, id, answer);
        for (int id = 0; id < CandidateManager::EventQuizCount; ++id) Prefs::AddEventAnalysis(3, id, answer);
    }
    // The list deduces one function pointer type, so each setter in it must have the same
    // signature.
    for (const auto save :
         {Prefs::SavePlayForLoveCount, Prefs::SaveStreakCount, Prefs::SavePlayTimes, Prefs::SaveTakePhotosAndShareCount,
          Prefs::SaveLossCount, Prefs::SaveWatchRewardedADsCount, Prefs::SaveBadgeShareCount,
          Prefs::SaveGetAmazingCard78Count, Prefs::SaveGetAmazingCard79Count, Prefs::SaveNightCatsDaysCount}) {
        save(500);
    }
    for (const int card : {78, 79, 108}) Prefs::SaveAmazingCardUnlocked(card);
    for (int id = 0; id < 5; ++id) Set(id, &Candidate::win, 100);
    Set(0, &Candidate::onlinelose, 100);
    CandidateManager::UnlockCandidate(9);
    // These 19 are awarded on the spot and not by CheckBadge, so they are saved directly.
    for (const int badge : {1, 2, 5, 7, 8, 16, 23, 24, 26, 29, 30, 34, 35, 41, 68, 69, 70, 71, 73}) {
        Prefs::SaveBadgeUnlocked(badge);
    }

    EXPECT_EQ(Visit().size(), 53);
    EXPECT_THAT(Visit(), ElementsAre(28, 45));
    // 19 on the spot, 53 on the first visit and 2 on the second make 74. A new badge that neither
    // way awards leaves the count short.
    EXPECT_EQ(GetBadgeUnlockedCount(), kBadgeCount);
}

TEST_F(Progress, RedDotsCountOnlyWhatIsOwnedAndUnseen) {
    EXPECT_EQ(LoadTotalTipsCount(), 0);
    for (const int badge : {0, 73}) Prefs::SaveBadgeUnlocked(badge);
    for (const int card : {0, 108}) Prefs::SaveAmazingCardUnlocked(card);
    Prefs::SaveQuizAnswered(724);
    Prefs::SaveEventAnswered(186);
    // Two badges, two cards, one question and one event. No tip was switched on here: an item
    // counts once owned, until its tip is cleared.
    EXPECT_EQ(LoadTotalTipsCount(), 6);
    Prefs::SaveNeedTipsBadge(0, false);
    Prefs::SaveNeedTipsAmazingCard(0, false);
    EXPECT_EQ(LoadTotalTipsCount(), 4);
}

TEST_F(Progress, NoChallengeIsMetByANewSave) {
    // The range runs one past the last challenge on purpose. There GetChallenge returns nothing,
    // and the check still has to answer no.
    for (int id = 0; id <= ChallengeCount; ++id) {
        Prefs::SaveChallengeCurrentID(id);
        EXPECT_FALSE(CheckChallengeIsPass()) << id;
    }
    EXPECT_FALSE(GetChallenge(-1) || GetChallenge(ChallengeCount));
}

TEST_F(Progress, EachKindOfChallengeReadsItsOwnProgress) {
    // Reads the goal through the pointer, so the id must be that of an existing challenge.
    const auto isMet = [](int id) { return GetChallengeStatus(GetChallenge(id)->GoalValue, id); };

    Set(1, &Candidate::level, 99);
    EXPECT_FALSE(isMet(1)) << "only the played candidate's level counts";
    Prefs::SaveSelectedCandidateID(1);
    EXPECT_TRUE(isMet(32));

    Set(2, &Candidate::level, 60);
    Set(3, &Candidate::level, 59);
    // The levels are now 99, 60 and 59. Challenge 30 counts the first two, so 60 is enough and 59
    // is not; challenge 34 asks for more and counts only the 99.
    EXPECT_EQ(GetChallengeCurrentValue(30), 2);
    EXPECT_EQ(GetChallengeCurrentValue(34), 1);

    Prefs::SaveChallenge15CurrentValue(true);
    EXPECT_TRUE(isMet(15));
    EXPECT_FALSE(isMet(7));
}

TEST_F(Progress, SnowFallsFromDecember20ToJanuary5) {
    // Both end days belong to the season, which runs across the turn of the year.
    EXPECT_FALSE(SnowsOnMenu({2026, 12, 19}));
    EXPECT_TRUE(SnowsOnMenu({2026, 12, 20}));
    EXPECT_TRUE(SnowsOnMenu({2027, 1, 5}));
    EXPECT_FALSE(SnowsOnMenu({2027, 1, 6}));
}

}  // namespace
}  // namespace tollivar
