#include <gtest/gtest.h>

#include "art/Motif.h"
#include "collections/badges/BadgeCatalogue.h"

namespace tollivar {
namespace {

TEST(BadgePictures, TheMedalsMetalFollowsTheDifficulty) {
    const QStringList metals{"bronze", "silver", "gold"};
    const std::vector<Motif> medals = LoadMotifs("badges");
    ASSERT_EQ(medals.size(), BadgeCatalogue().size());
    for (const BadgeItem& badge : BadgeCatalogue()) {
        EXPECT_EQ(metals.indexOf(medals[badge.Id].trim), badge.Difficult) << "badge " << badge.Id;
    }
}

}  // namespace
}  // namespace tollivar
