/*
 * Checks the rules for candidates: their numbers and upgrades, repair of stored values, who may be
 * a rival, how a match is set up, and the cheering bonus. State passes through the preferences
 * store: Select saves a candidate and makes it the player's, GameInit builds a match from that,
 * and NewMatch reads the result back. A World must exist before any of this, so the fixture
 * inherits from one and the cheer tests create their own with a chosen date.
 */
#include <gmock/gmock.h>

#include <set>

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Manager = CandidateManager;
using Prefs = PlayerPrefsHelper;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Both saves are needed: the first stores the candidate at its level, the second makes it the one
// a new match starts with.
void Select(int id, int level) {
    Candidate candidate = Manager::CandidateInit(id);
    Prefs::SaveCandidate(id, Manager::CandidateUpgrade(candidate, level));
    Prefs::SaveSelectedCandidateID(id);
}

Candidate NewMatch() {
    Manager::GameInit();
    return Manager::GetSelectedCandidate();
}

// With two rivals a match this gathers 300 levels. If six levels are equally likely, missing one
// of them is practically impossible, so tests can demand the exact set.
std::set<int> RivalLevelsOfManyMatches() {
    std::set<int> levels;
    for (int match = 0; match < 150; ++match) {
        for (const Competitor& rival : NewMatch().CompetitorArray) levels.insert(rival.level);
    }
    return levels;
}

class Candidates : public testing::Test, public World {};

TEST_F(Candidates, ArithmeticIsSinglePrecision) {
    EXPECT_EQ(Manager::CandidateInit(0).price_NextUpgrade, 577);
    EXPECT_EQ(Manager::CandidateInit(1).price_NextUpgrade, 710);
    EXPECT_EQ(Manager::CandidateInit(7).price_NextUpgrade, 962);
    // Floats of this size are 4 apart, so this is the float just below 65,000,000. Changing the
    // type or the order of the arithmetic can shift such results.
    EXPECT_EQ(Manager::CandidateInit(13).funds, 64'999'996);
    // The pairs sit on both sides of a change: 19 and 20, 79 and 80, 98 and 99.
    for (const auto& [level, days] : {std::pair{1, 3}, {19, 3}, {20, 4}, {79, 6}, {80, 7}, {98, 7}, {99, 8}}) {
        EXPECT_EQ(Manager::DaysOfMatch(level), days) << level;
    }
}

TEST_F(Candidates, ALevelAddsTheStepThatWasOfferedAndLevel99ReachesTheDefinition) {
    const Candidate first = Manager::CandidateInit(0);
    Candidate candidate = first;
    EXPECT_TRUE(Manager::CandidateUpgrade(candidate, 1) == first);
    // The step offered at level 1 must be exactly what level 2 adds.
    EXPECT_EQ(Manager::CandidateUpgrade(candidate, 2).supporter, 4'750'000 + first.supporter_NextUpgrade);

    Manager::CandidateUpgrade(candidate, 99);
    // From 4,750,000 the 98 upgrades add about 10,204 each. The tolerance is roughly one and a
    // half steps, room for rounding but not for two missing levels.
    EXPECT_NEAR(candidate.supporter, 5'750'000, 15'000);
    EXPECT_NEAR(candidate.funds, 120'000'000, 600'000);
    EXPECT_NEAR(candidate.voterate, 0.65, 0.0015);
    EXPECT_NEAR(candidate.price_NextUpgrade, 915, 8);
}

TEST_F(Candidates, RepairReplacesOnlyWhatHasStrayed) {
    Candidate candidate = Manager::CandidateInit(0);
    candidate.supporter = 4'940'000;  // 4 % above
    candidate.funds = 84'800'000;     // 6 % above
    candidate.funds_NextUpgrade = 1;
    candidate.price_NextUpgrade = 1;
    Manager::CheckCandidateValueIsNormal(candidate);

    // Read back from the store, so the repair has to be saved as well as computed.
    candidate = Manager::GetCandidate(0);
    EXPECT_EQ(candidate.supporter, 4'940'000);
    EXPECT_EQ(candidate.funds, 80'000'000);
    // The regular step is (120,000,000 - 80,000,000) / 98, or about 408,163, and the tolerance is
    // about 5 % of it.
    EXPECT_NEAR(candidate.funds_NextUpgrade, 408'163, 20'500);
    // The price is left as it was, however far off, unlike the other three values.
    EXPECT_EQ(candidate.price_NextUpgrade, 1);
}

// The extreme values are saved as they are and bounded by GetCandidate, so code that adds to them
// afterwards has headroom.
TEST_F(Candidates, NumbersThatWouldOverflowTheRulesAreBoundedOnReading) {
    Candidate wild = CandidateManager::CandidateInit(0);
    wild.win = std::numeric_limits<int>::max();
    wild.price_NextUpgrade = -1;
    wild.fundsOnGame = std::numeric_limits<std::int64_t>::max();
    wild.CompetitorArray.resize(Candidate::kRivalCount);
    wild.CompetitorArray[1].voterateOnGame = 3e38f;
    PlayerPrefsHelper::SaveCandidate(0, wild);

    const Candidate read = CandidateManager::GetCandidate(0);
    EXPECT_LT(read.win, wild.win / 100);
    EXPECT_EQ(read.price_NextUpgrade, 0);
    EXPECT_LT(read.fundsOnGame, wild.fundsOnGame / 100);
    EXPECT_LT(read.CompetitorArray.at(1).voterateOnGame, 10);
    // A value within its range must come through unchanged.
    EXPECT_EQ(read.supporter, wild.supporter);
}

TEST_F(Candidates, LocksDecideWhoMayBeARival) {
    Select(2, 30);
    for (const int outside : {-1, Manager::CandidateCount}) Manager::UnlockCandidate(outside);
    EXPECT_EQ(Manager::GetUnlockCandidateCount(), 7) << "an id outside the cast unlocks nobody";
    EXPECT_FALSE(store.HasKey("CANDIDATE_-1") || store.HasKey("CANDIDATE_15"));
    // Seven are unlocked, and the player's own candidate 2 is left out, which leaves six.
    EXPECT_THAT(Manager::GetUnselectedCandidateIDArray_ExcludeLock(), UnorderedElementsAre(0, 1, 3, 4, 7, 12));
    Manager::UnlockAllHiddenCandidate();
    EXPECT_EQ(Manager::GetUnlockCandidateCount(), 10);
    EXPECT_TRUE(Manager::IsAllCandidateArrivedatLevel(30));
    EXPECT_FALSE(Manager::IsAllCandidateArrivedatLevel(31));
    EXPECT_FALSE(Manager::GetCompetitorCandidate(15));

    // Even with the whole cast locked, a match still gets its two rivals.
    for (int id = 0; id < Manager::CandidateCount; ++id) Manager::LockCandidate(id);
    EXPECT_EQ(NewMatch().CompetitorArray.size(), 2u);
}

TEST_F(Candidates, EveryoneHasLinesThatFitABubble) {
    for (const CandidatetDefaultValue& definition : Manager::GetAllCandidateDefaultValue()) {
        for (const QStringList& lines :
             {definition.WinCommentStrArray, definition.LoseCommentStrArray, definition.UseAmazingCardCommentStrArray,
              definition.GetAmazingCardCommentStrArray, definition.TagArray}) {
            EXPECT_FALSE(lines.isEmpty()) << definition._name.toStdString();
            // QString::size counts UTF-16 units, so a character outside the basic plane takes two
            // of the 34.
            for (const QString& line : lines) EXPECT_LE(line.size(), 34) << line.toStdString();
        }
    }
    // An id past the end falls back to the first definition here, whereas GetCompetitorCandidate
    // gives nothing for it.
    EXPECT_EQ(Manager::GetCandidateDefaultValue(15)._name, Manager::GetCandidateDefaultValue(0)._name);
}

TEST_F(Candidates, ANewMatchReplacesTheLastOne) {
    Select(0, 1);
    Candidate last = NewMatch();
    EXPECT_EQ(last.AmazingCardCount, 0);
    // Leaves traces of a finished match in the saved candidate, each of which the next GameInit
    // must clear.
    last.IsOut = last.isWin = true;
    last.EventDays = 2;
    last.fundsOnGame = 5;
    last.NormalQuizForMassSelectionUnlockList = {1};
    Prefs::SaveCandidate(0, last);
    Prefs::SaveAmazingCardCount(9);

    const Candidate player = NewMatch();
    EXPECT_TRUE(player.isGameStart && player.IsInRace() && !player.isWin && !player.isOnline);
    EXPECT_EQ(player.fundsOnGame, player.funds);
    EXPECT_EQ(player.EventDays, 0);
    // However many cards are owned, one is brought into the match, and the stored 9 is not
    // reduced.
    EXPECT_EQ(player.AmazingCardCount, 1);
    EXPECT_EQ(Prefs::LoadAmazingCardCount(), 9);
    EXPECT_EQ(player.NormalQuizArray.size(), 3u);
    EXPECT_EQ(player.EventQuizArray.size(), 3u);
    EXPECT_TRUE(player.NormalQuizForMassSelectionUnlockList.empty());
    ASSERT_EQ(player.CompetitorArray.size(), 2u);
    EXPECT_NE(player.CompetitorArray[0].id, player.CompetitorArray[1].id);
    EXPECT_THAT(player.CompetitorArray[0].nickname.toStdString(), testing::MatchesRegex("[A-Z0-9.-]{5,9}"));
}

TEST_F(Candidates, RivalsAreNearThePlayersLevelExceptInApexMode) {
    Select(0, 1);
    // Rivals stay within five levels of the player, cut off at 1 and 99: level 1 meets 1 to 6,
    // level 99 meets 94 to 99.
    EXPECT_THAT(RivalLevelsOfManyMatches(), ElementsAre(1, 2, 3, 4, 5, 6));
    Select(0, 99);
    EXPECT_THAT(RivalLevelsOfManyMatches(), ElementsAre(94, 95, 96, 97, 98, 99));
    Prefs::SaveIsApexMode(true);
    EXPECT_THAT(RivalLevelsOfManyMatches(), ElementsAre(5, 6, 7, 8, 9, 10));
}

TEST_F(Candidates, UnansweredQuestionsComeFirstAndAShortDownloadRepeats) {
    Select(0, 40);
    // Leaves only questions 0, 1 and 2 unanswered. The match needs five, so all three must appear,
    // with two different answered ones to fill up.
    for (int id = 3; id < Manager::NormalQuizCount; ++id) Prefs::SaveQuizAnswered(id);
    QuizLibrary::Publish(QuizKind::Event, QuizLibrary::List(2));
    const Candidate player = NewMatch();
    EXPECT_THAT(player.NormalQuizArray, testing::IsSupersetOf({0, 1, 2}));
    EXPECT_EQ(std::set(player.NormalQuizArray.begin(), player.NormalQuizArray.end()).size(), 5u);
    // Only two event questions are published for five places, so repeats are expected here, unlike
    // in the normal list.
    EXPECT_THAT(player.EventQuizArray, testing::AllOf(testing::SizeIs(5), testing::Each(testing::AnyOf(0, 1))));
    EXPECT_THAT(Manager::GetUnansweredRandomList(3, 3, {0, 1, 2}), UnorderedElementsAre(0, 1, 2));
}

TEST(Cheer, TheBonusGoesByPlaceAndOnlyDuringThePeriod) {
    // The share scales the expected bonus, so one set of checks covers a date within the period
    // and one outside it.
    for (const auto& [now, share] : {std::pair{"2027-12-05T12:00:00", 1}, {"2027-11-05T12:00:00", 0}}) {
        const World world(now);
        Select(0, 1);
        // Puts the player's candidate 0 first and candidate 9 second, while candidate 4 has no
        // place and so gets no bonus.
        Prefs::SaveCheerRanking(1, 0);
        Prefs::SaveCheerRanking(2, 9);
        Manager::GameInit_Online({{.Name = "甲", .RegionTag = 21, .Level = 7, .SelectedCandidateID = 9},
                                  {.Name = "乙", .SelectedCandidateID = 4, .AmazingCardCount = 99}});

        const Candidate player = Manager::GetSelectedCandidate();
        const Competitor& second = player.CompetitorArray.at(0);
        const Competitor& unranked = player.CompetitorArray.at(1);
        EXPECT_TRUE(player.isOnline && second.nickname == "甲" && second.AreaTag == 21 && second.level == 7);
        EXPECT_EQ(second.AmazingCardCount, 0);
        // The 99 cards reported for an online rival are cut to 1, as for the player.
        EXPECT_EQ(unranked.AmazingCardCount, 1);
        EXPECT_EQ(player.supporterOnGame - player.supporter, share * 1'250'000);
        EXPECT_EQ(player.fundsOnGame - player.funds, share * 10'000'000);
        EXPECT_NEAR(second.voterateOnGame - second.voterate, share * 0.075, 1e-6);
        EXPECT_EQ(second.voterateRootingFor, share ? ValueType::AddLarge : ValueType::None);
        EXPECT_EQ(unranked.supporterOnGame, unranked.supporter);
    }
}

TEST(Cheer, ThePeriodsEnds) {
    // The 2023 period includes its first second, while the 2027 one starts only after midnight, at
    // 00:00:01.
    const std::pair<const char*, bool> cases[] = {
        {"2023-11-30T23:59:59", false}, {"2023-12-01T00:00:00", true},  {"2024-02-15T23:59:59", true},
        {"2024-02-16T00:00:00", false}, {"2027-12-01T00:00:00", false}, {"2027-12-01T00:00:01", true},
    };
    for (const auto& [now, isCheer] : cases) EXPECT_EQ(World(now).cheer.IsCheer(), isCheer) << now;
    // Midnight on 1 December is 3 days, 4 hours, 5 minutes and 59 seconds away; the seconds are
    // dropped, not rounded up.
    EXPECT_EQ(World("2027-11-27T19:54:01").cheer.GetNextCheerTime(), "3天4小時5分");
}

}  // namespace
}  // namespace tollivar
