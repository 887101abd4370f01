/*
 * Checks how cards are rolled, how a rival picks its move, and what a card does to the race.
 * Chance is tested by repetition, with shares compared within a tolerance. Each rival turn is also
 * compared as a whole record with the state before it, so a side effect on anybody else fails at
 * once. All of this starts from the same small match, which the cases then bend.
 */
#include "match/rules/CardPlay.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace tollivar {
namespace {

using enum AmazingCardUsedType;
using namespace card_play;

class CardPlay : public testing::Test {
protected:
    // A three-day match on its last day, each rival holding two cards.
    static Candidate Match() {
        // The stocks have to outlast any single card: the rival test allows for changed numbers
        // but not for a rival that drops out because of them.
        Competitor rival;
        rival.supporter = rival.supporterOnGame = 5'000'000;
        rival.funds = rival.fundsOnGame = 100'000'000;
        rival.voterateOnGame = 0.5f;
        rival.AmazingCardCount = 2;
        Candidate player;
        player.remainingNumberofDays = 1;
        player.CompetitorArray = {rival, rival};
        return player;
    }

    World world;
    AmazingCardManager catalogue;
};

TEST_F(CardPlay, AChanceIsItsSlotsOfAHundred) {
    constexpr int kRolls = 60'000;
    // The odd slot counts follow from single precision. 0.15f * 100 comes out just above 15, so
    // sixteen whole numbers from 0 to 15 lie below it; 0.3f likewise gives 31. 0.07f * 100 rounds
    // to exactly 7 and gives 7.
    for (const auto& [chance, slots] : {std::pair(0.0f, 0), {0.07f, 7}, {0.15f, 16}, {0.3f, 31}, {1.0f, 100}}) {
        int kept = 0;
        for (int roll = 0; roll < kRolls; ++roll) kept += ProbabilityCalculation(chance);
        // Half a slot either way, so 30 and 31 slots can be told apart.
        EXPECT_NEAR(100.0 * kept / kRolls, slots, 0.5) << chance;
    }
}

TEST_F(CardPlay, EachEffectIsKeptByItsOwnChance) {
    using enum ValueType;
    const AmazingCardItem card{.Supporter = AddSmall, .Voterate = LessLarge, .Funds = AddLarge};
    // Makes one effect certain on a copy of the card and leaves the other chances at their
    // defaults. The three effects differ, so a chance applied to the wrong one would show.
    const auto roll = [&](float AmazingCardItem::*certain) {
        AmazingCardItem rigged = card;
        rigged.*certain = 1;
        return RollEffects(rigged);
    };
    EXPECT_EQ(roll(&AmazingCardItem::SupporterProbability), Answer{.supporter = AddSmall});
    EXPECT_EQ(roll(&AmazingCardItem::VoterateProbability), Answer{.voterate = LessLarge});
    EXPECT_EQ(roll(&AmazingCardItem::FundsProbability), Answer{.funds = AddLarge});
}

TEST_F(CardPlay, ARivalChoosesAmongWhatIsOpenToIt) {
    struct Case {
        const char* name;
        std::function<void(Candidate&)> arrange;
        bool isPlayerGifted;
        std::array<double, 5> shares;  // None, Used, GiftOther, Throwaway, GiftYou
    };
    // Four moves share the last day evenly. A day earlier, half the turns pass without a card and
    // the rest split into eighths. Once the player has had a gift, three moves take a third each.
    // When the other rival is out, the quarter for GiftOther is split between Used and Throwaway,
    // .25 + .125 = .375, while GiftYou keeps its .25.
    const Case cases[] = {
        {"late", [](Candidate&) {}, false, {0, .25, .25, .25, .25}},
        {"early", [](Candidate& c) { c.remainingNumberofDays = 2; }, false, {.5, .125, .125, .125, .125}},
        {"one gift a day", [](Candidate&) {}, true, {0, .333, .333, .333, 0}},
        {"other is out", [](Candidate& c) { c.CompetitorArray[0].IsOut = true; }, false, {0, .375, 0, .375, .25}},
        {"bankrupt", [](Candidate& c) { c.CompetitorArray[1].IsBankrupt = true; }, false, {1, 0, 0, 0, 0}},
        {"no cards", [](Candidate& c) { c.CompetitorArray[1].AmazingCardCount = 0; }, false, {1, 0, 0, 0, 0}},
    };
    constexpr int kTurns = 4000;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Candidate before = Match();
        each.arrange(before);
        std::array<double, 5> seen{};
        for (int turn = 0; turn < kTurns; ++turn) {
            // Every turn starts from the same state, so the shares do not drift as cards run out.
            Candidate player = before;
            const RivalMove move = PlayRivalTurn(1, each.isPlayerGifted, catalogue, player);
            // The move's numeric value is the index, so the shares in the cases must follow the
            // order of the enum.
            seen[static_cast<std::size_t>(move.type)] += 1.0 / kTurns;

            // The card is spent, and changes nobody but the rival it went to.
            Candidate expected = before;
            // The comparison counts as 1 or 0: every move but None costs one card, thrown away and
            // given ones included.
            expected.CompetitorArray[1].AmazingCardCount -= move.type != None;
            expected.CompetitorArray[1].AmazingCardUsed += move.type != None;
            if (move.ChangedARival()) {
                // Used falls on rival 1 itself, a gift to the other on rival 0. The three numbers
                // are copied from the result, so their size is not judged here, but everything
                // else must match. A gift to the player leaves the player's own record as it was.
                const int target = move.type == Used ? 1 : 0;
                expected.CompetitorArray[target].supporterOnGame = player.CompetitorArray[target].supporterOnGame;
                expected.CompetitorArray[target].fundsOnGame = player.CompetitorArray[target].fundsOnGame;
                expected.CompetitorArray[target].voterateOnGame = player.CompetitorArray[target].voterateOnGame;
            }
            ASSERT_EQ(player, expected);
        }
        for (std::size_t type = 0; type < seen.size(); ++type) {
            // A closed move must not happen even once, hence no tolerance for a share of 0. The
            // others may stray by 0.03, over three standard deviations at 4000 turns.
            EXPECT_NEAR(seen[type], each.shares[type], each.shares[type] == 0 ? 0 : 0.03) << type;
        }
    }
}

TEST_F(CardPlay, ACardCanEndARivalsRace) {
    Candidate player = Match();
    // With a single supporter left, the card ends this rival's race and must leave the other two
    // running.
    player.CompetitorArray[1].supporterOnGame = 1;
    CompetitorUseCard(catalogue.GetAmazingCardItem(55), 1, player);
    EXPECT_TRUE(player.CompetitorArray[1].IsOut);
    EXPECT_TRUE(player.CompetitorArray[0].IsInRace());
    EXPECT_TRUE(player.IsInRace());
}

}  // namespace
}  // namespace tollivar
