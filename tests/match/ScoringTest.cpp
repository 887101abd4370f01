/*
 * Checks the scoring rules by drawing random effects many times and by scoring a whole question on
 * a ready-made match. ExpectSpan turns a random function into two firm checks, one for each end of
 * its span, and the damping tests feed it an effect, a starting point and the expected bounds.
 * Match builds a player with two equal rivals for the tests that score a question or mark who is
 * out.
 */
#include "match/rules/Scoring.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/World.h"

namespace tollivar {
namespace {

using enum ValueType;

// Many draws stay between the bounds and come close to both.
void ExpectSpan(const std::function<double()>& draw, double low, double high) {
    std::vector<double> draws(500);
    std::ranges::generate(draws, draw);
    const auto [least, most] = std::ranges::minmax(draws);
    // The least draw may lie from 0.01 slack below `low` to 1.99 slack above it, and the highest
    // mirrors this. For 750e3 to 1250e3 the slack is 10,000, so the least must fall between
    // 749,900 and 769,900.
    const double slack = (high - low) / 50;
    EXPECT_NEAR(least, low + slack * 0.99, slack);
    EXPECT_NEAR(most, high - slack * 0.99, slack);
}

Candidate Match() {
    Contestant start{.supporter = 5'000'000, .funds = 100'000'000, .voterate = 0.5f};
    start.supporterOnGame = start.supporter;
    start.fundsOnGame = start.funds;
    start.voterateOnGame = start.voterate;
    Candidate player{start};
    player.CompetitorArray = {{start}, {start}};
    return player;
}

class Scoring : public testing::Test, public World {};

TEST_F(Scoring, SupportersAndFundsAreDampedFarFromTheStart) {
    struct Case {
        Answer answer;
        int percentOfStart;
        double low, high;
    };
    const Case cases[] = {
        {{.supporter = AddSmall}, 100, 750e3, 1250e3},
        {{.supporter = AddLarge}, 150, 1250e3, 1750e3},
        {{.supporter = LessSmall}, 250, -1250e3, -750e3},
        {{.supporter = LessLarge}, 10, -437'500, -312'500},
        {{.funds = AddLarge}, 250, 2e6, 3e6},
        {{.funds = AddLarge}, 200, 10e6, 15e6},
        {{.funds = AddSmall}, 10, 10e6, 20e6},
        {{.funds = LessSmall}, 34, -19.5e6, -16.25e6},
        {{.funds = LessLarge}, 36, -35e6, -30e6},
    };
    for (const Case& each : cases) {
        // Names the failing row by its index in `cases`.
        SCOPED_TRACE(&each - cases);
        const auto draw = [&] {
            // A row sets one effect, so the sum fits the span only if the other function gives 0
            // for its unset effect.
            return scoring::CalculationSupporter(each.answer, each.percentOfStart, 100) +
                   scoring::CalculationFunds(each.answer, each.percentOfStart, 100);
        };
        ExpectSpan(draw, each.low, each.high);
    }
}

// In double precision 200'000'003 lies above twice 100'000'001. As floats both are 2e8, which is not above.
TEST_F(Scoring, HowFarFromTheStartIsJudgedInSinglePrecision) {
    const Answer answer{.funds = AddLarge};
    // This is the span that exactly twice the start gives in the table above. Past twice it would
    // be 2e6 to 3e6, as at 250.
    ExpectSpan([&] { return scoring::CalculationFunds(answer, 200'000'003, 100'000'001); }, 10e6, 15e6);
}

TEST_F(Scoring, TheVoteRateIsDampedNearItsEnds) {
    // The rows show where damping sets in: a small gain is 0.08 to 0.1 at 0.2, half that at 0.75
    // and a tenth at 0.8. A large loss is halved at exactly 0.15 and cut to a tenth at the next
    // float below.
    const std::tuple<ValueType, float, double, double> cases[] = {
        {AddSmall, 0.2f, 0.08, 0.1},        {AddLarge, 0.74f, 0.15, 0.17},
        {AddSmall, 0.75f, 0.04, 0.05},      {AddSmall, 0.8f, 0.008, 0.01},
        {LessSmall, 0.9f, -0.1, -0.08},     {LessLarge, 0.3f, -0.17, -0.15},
        {LessLarge, 0.15f, -0.085, -0.075}, {LessLarge, std::nextafter(0.15f, 0.0f), -0.017, -0.015},
    };
    for (const auto& [effect, rate, low, high] : cases) {
        SCOPED_TRACE(rate);
        const Answer answer{.voterate = effect};
        ExpectSpan([&answer, current = rate] { return scoring::CalculationVoterate(answer, current); }, low, high);
    }
}

TEST_F(Scoring, AQuestionMovesThePlayerAndTheRivalsStillInTheRace) {
    // Both answers add supporters, so the rival gains whichever one it chooses.
    const Quiz quiz{.answers = {{.supporter = AddSmall}, {.supporter = AddSmall, .funds = LessLarge}}};
    Candidate player = Match();
    // With 1 left, a large loss of funds takes the player below zero.
    player.fundsOnGame = 1;
    player.CompetitorArray[0].IsOut = true;
    const Candidate before = player;

    const auto [deltas, choosers] = scoring::ScoreQuestion(quiz, 1, player);
    EXPECT_EQ(choosers[1].front(), player.id);
    EXPECT_EQ(choosers[0].size() + choosers[1].size() + choosers[2].size(), 2U);
    EXPECT_EQ(player.supporterOnGame, before.supporterOnGame + deltas.supporter);
    // The funds do not stop at zero: they become 1 plus the negative change.
    EXPECT_EQ(player.fundsOnGame, 1 + deltas.funds);
    EXPECT_EQ(deltas.voterate, 0);
    EXPECT_TRUE(player.IsBankrupt && !player.IsOut);
    EXPECT_TRUE(player.CompetitorArray[0] == before.CompetitorArray[0]);
    EXPECT_GT(player.CompetitorArray[1].supporterOnGame, before.supporterOnGame);
}

TEST_F(Scoring, ZeroEndsARaceForGood) {
    Candidate player = Match();
    player.supporterOnGame = 0;
    player.CompetitorArray[0].voterateOnGame = 0;
    player.CompetitorArray[1].fundsOnGame = 0;
    scoring::MarkEveryone(player);
    // Raises two values that had fallen to zero, so the marks hold only if the second call does
    // not clear them.
    player.supporterOnGame = player.CompetitorArray[1].fundsOnGame = 1000;
    scoring::MarkEveryone(player);
    EXPECT_TRUE(player.IsOut && player.CompetitorArray[0].IsOut && player.CompetitorArray[1].IsBankrupt);
    EXPECT_FALSE(player.IsBankrupt || player.CompetitorArray[1].IsOut);
}

}  // namespace
}  // namespace tollivar
