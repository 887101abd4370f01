/*
 * Holds the medal motifs against the badge catalogue, and follows two badges from a place in a
 * sprite folder through the doll table to the figure drawn there.
 */
#include <gtest/gtest.h>

#include "art/Art.h"
#include "art/DollTable.h"
#include "art/Motif.h"
#include "collections/badges/BadgeCatalogue.h"
#include "engine/GameData.h"
#include "engine/Sprites.h"
#include "support/Printers.h"

namespace tollivar {
namespace {

TEST(BadgePictures, TheMedalsMetalFollowsTheDifficulty) {
    // In the order of the difficulties 0, 1 and 2. An unknown metal gives -1 and matches none of
    // them.
    const QStringList metals{"bronze", "silver", "gold"};
    const std::vector<Motif> medals = LoadMotifs("badges");
    // The medals are indexed by badge id below, so a wrong count has to stop the test here.
    ASSERT_EQ(medals.size(), BadgeCatalogue().size());
    for (const BadgeItem& badge : BadgeCatalogue()) {
        EXPECT_EQ(metals.indexOf(medals[badge.Id].trim), badge.Difficult) << "badge " << badge.Id;
    }
}

// The match awards these badges for the person it draws at that place of a set; their hints describe who sits there.
TEST(BadgePictures, TheGuestsOfTwoBadgesAreWhereTheMatchLooksForThem) {
    constexpr struct {
        int badge, set, place;
        const char* animal;
    } kGuests[]{{29, 1, 9, "alien"}, {34, 2, 1, "capybara"}};
    Sprites sprites;
    AddArt(sprites);
    const DollTable table(GameDataPath("assets/dolls"));
    const std::vector<Motif> medals = LoadMotifs("badges");
    for (const auto& [badge, set, place, animal] : kGuests) {
        // A folder with too few pictures gives an empty name here, which the next check catches
        // before the table is indexed with it.
        const QString drawn = Sprites::Under(QString("AskingPeople/asking_%1/").arg(set)).value(place);
        ASSERT_TRUE(table.Pictures().contains(drawn)) << "badge " << badge;
        const DollPicture& picture = table.Pictures()[drawn];
        ASSERT_EQ(picture.figures.size(), 1u);
        EXPECT_EQ(table.Assemble(picture.figures[0])["animal"].toString(), animal) << drawn.toStdString();
        EXPECT_EQ(medals.at(badge).pieces.value(0), drawn) << "the medal of badge " << badge;
    }
}

}  // namespace
}  // namespace tollivar
