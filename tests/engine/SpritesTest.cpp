/*
 * Tells a stored picture from a redrawn one by QImage::cacheKey, which copies of an image share
 * and a newly made image does not. Each test keeps a Sprites object alive while it calls the
 * static Draw.
 */
#include "engine/Sprites.h"

#include <gtest/gtest.h>

namespace tollivar {
namespace {

TEST(Sprites, DrawsAPictureOnceForEachSizeItIsShownAt) {
    const Sprites sprites;
    const QImage shown = Sprites::Draw("Icon/back", {120, 120});
    EXPECT_EQ(shown.size(), QSize(120, 120));
    EXPECT_EQ(Sprites::Draw("Icon/back", {120, 120}).cacheKey(), shown.cacheKey());

    const QImage larger = Sprites::Draw("Icon/back", {360, 360});
    EXPECT_EQ(larger.size(), QSize(360, 360));
    EXPECT_NE(larger.cacheKey(), shown.cacheKey());
}

TEST(Sprites, KeepsOnlyAsManyPicturesAsFitItsMemory) {
    const Sprites sprites;
    constexpr QSize kLarge{1000, 1000};
    const qint64 first = Sprites::Draw("Icon/back", kLarge).cacheKey();
    // Four hundred megabytes of pictures: kept, they would fill a phone's memory.
    for (int side = 1001; side <= 1100; ++side) Sprites::Draw("Icon/back", {side, side});
    // A new key shows that the first picture was dropped to make room and drawn again.
    EXPECT_NE(Sprites::Draw("Icon/back", kLarge).cacheKey(), first);
}

}  // namespace
}  // namespace tollivar
