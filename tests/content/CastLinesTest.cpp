#include <gtest/gtest.h>

#include "state/CandidateManager.h"

namespace tollivar {
namespace {

// Lines after a win, after a loss, when playing a card, when given one, and hashtags.
struct Counts {
    qsizetype win, lose, useCard, getCard, tags;
};

// The result, card and upgrade screens pick among exactly these many.
constexpr std::array<Counts, kCandidateCount> kCounts{{
    {9, 4, 6, 8, 1},
    {4, 2, 4, 4, 4},
    {8, 2, 4, 3, 2},
    {10, 2, 7, 6, 2},
    {14, 9, 9, 18, 2},
    {2, 2, 3, 2, 2},
    {3, 2, 3, 3, 1},
    {10, 4, 4, 5, 2},
    {3, 5, 2, 2, 2},
    {5, 2, 3, 5, 2},
    {5, 2, 4, 3, 3},
    {6, 6, 3, 5, 5},
    {10, 4, 6, 8, 2},
    {8, 1, 5, 1, 1},
    {4, 4, 2, 4, 3},
}};

TEST(CastLines, EveryCandidateHasItsNumberOfLinesAndTags) {
    for (int id = 0; id < kCandidateCount; ++id) {
        const CandidatetDefaultValue cast = CandidateManager::GetCandidateDefaultValue(id);
        const Counts& counts = kCounts.at(id);
        SCOPED_TRACE(cast._name.toStdString());
        EXPECT_EQ(cast.WinCommentStrArray.size(), counts.win);
        EXPECT_EQ(cast.LoseCommentStrArray.size(), counts.lose);
        EXPECT_EQ(cast.UseAmazingCardCommentStrArray.size(), counts.useCard);
        EXPECT_EQ(cast.GetAmazingCardCommentStrArray.size(), counts.getCard);
        EXPECT_EQ(cast.TagArray.size(), counts.tags);
        for (const QString& tag : cast.TagArray) EXPECT_TRUE(tag.startsWith('#')) << tag.toStdString();
    }
}

}  // namespace
}  // namespace tollivar
