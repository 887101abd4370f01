/*
 * Checks the card catalogue and the random draw from it. The draw is judged by tallies over many
 * rounds: which ids turn up shows what a level opens, and how often they do shows that the odds
 * are even. The catalogue itself is checked card by card, for ids that match positions and texts
 * short enough for the card face.
 */
#include "match/rules/AmazingCardManager.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSet>
#include <map>

#include "engine/Random.h"

namespace tollivar {
namespace {

class AmazingCardManagerTest : public testing::Test {
protected:
    // How often each card id came up.
    std::map<int, int> Draw(int level, int times) const {
        // An id that never came up has no entry, so the size of the map is the number of different
        // cards drawn.
        std::map<int, int> drawn;
        for (int i = 0; i < times; ++i) ++drawn[cards_.GetRandomAmazingCardItem(level).Id];
        return drawn;
    }

    // Declared before the cards, so it is built first and outlives them.
    Random random_{7};
    AmazingCardManager cards_;
};

TEST_F(AmazingCardManagerTest, ALevelDrawsExactlyTheCardsItHasReached) {
    // Neighbouring levels pin down where cards open: 4 to 5 adds three, 89 to 90 adds two.
    const std::map<int, size_t> cardsAtLevel{{1, 67}, {4, 67}, {5, 70}, {25, 91}, {54, 102}, {89, 107}, {90, 109}};
    for (const auto& [level, count] : cardsAtLevel) {
        // With 109 cards at even odds, a given card stays away from 1500 draws about once in a
        // million runs.
        const auto drawn = Draw(level, 1500);
        EXPECT_EQ(drawn.size(), count) << "level " << level;
        for (const auto& [id, times] : drawn) EXPECT_LE(cards_.GetAmazingCardItem(id).Level, level) << "card " << id;
    }
}

TEST_F(AmazingCardManagerTest, NoCardIsRarerThanAnother) {
    constexpr int kEach = 100;
    // A count around 100 strays by about 10, so 40 allows four standard deviations.
    for (const auto& [id, times] : Draw(1, 67 * kEach)) EXPECT_NEAR(times, kEach, 40) << "card " << id;
}

TEST_F(AmazingCardManagerTest, TheDrawnCardIsTheCataloguesOwn) {
    const AmazingCardItem& card = cards_.GetRandomAmazingCardItem(99);
    // Compares addresses: the draw must hand out the catalogue's entry and not a copy.
    EXPECT_EQ(&card, &cards_.GetAmazingCardItem(card.Id));
}

TEST_F(AmazingCardManagerTest, AnUnknownIdMakesTheFirstCard) {
    // The ids just outside both ends; the valid ones run from 0 to AmazingCardCount - 1.
    for (const int id : {-1, AmazingCardManager::AmazingCardCount}) {
        EXPECT_TRUE(AmazingCardManager::InitCardItem(id) == cards_.GetAmazingCardItem(0)) << id;
    }
}

TEST_F(AmazingCardManagerTest, EveryCardFitsItsFaceAndHasATitleOfItsOwn) {
    QSet<QString> titles;
    for (int id = 0; const AmazingCardItem& card : cards_.GetAmazingCardItemArray()) {
        SCOPED_TRACE(id);
        // Ids must equal positions, counted from 0 without gaps. The trace above has already noted
        // the id before it moves on.
        EXPECT_EQ(card.Id, id++);
        EXPECT_TRUE(!card.Title.isEmpty() && card.Title.size() <= 8);
        EXPECT_TRUE(!card.Description.isEmpty() && card.Description.size() <= 44);
        EXPECT_TRUE(QColor(card.BackgroundColor).isValid());
        titles << card.Title;
    }
    // The set swallows duplicates, so two cards sharing a title would leave it short.
    EXPECT_EQ(titles.size(), AmazingCardManager::AmazingCardCount);
}

}  // namespace
}  // namespace tollivar
