/*
 * Walks the badge catalogue once and checks that place, texts and difficulty of its badges hold
 * together.
 */
#include "collections/badges/BadgeCatalogue.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tollivar {
namespace {

TEST(BadgeCatalogue, EveryBadgeIsInItsPlaceWithItsTextsAndATitleOfItsOwn) {
    QSet<QString> titles;
    std::array<int, 3> ofDifficulty{};
    for (int id = 0; const BadgeItem& badge : BadgeCatalogue()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(badge.Id, id++);
        EXPECT_TRUE(!badge.Title.isEmpty() && badge.Title.size() <= 8);
        EXPECT_FALSE(badge.Description.isEmpty());
        EXPECT_FALSE(badge.Tips.isEmpty());
        // The set swallows duplicates, so its size reaches kBadgeCount only if no two badges share
        // a title.
        titles << badge.Title;
        // A difficulty outside 0 to 2 makes at() throw, which fails the test.
        ++ofDifficulty.at(badge.Difficult);
    }
    EXPECT_EQ(titles.size(), kBadgeCount);
    EXPECT_EQ(ofDifficulty, (std::array{39, 18, 17}));
}

}  // namespace
}  // namespace tollivar
