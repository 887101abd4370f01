/*
 * Drives two offer counters with a simulated clock to pin when a used-up ration is refilled, and
 * that each counts its window from its own first offer.
 */
#include "state/OfferWindow.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace tollivar {
namespace {

constexpr double kHour = 3600;

TEST(OfferWindowTest, TheRationRunsOutAndComesBackTwelveHoursAfterItsFirstOffer) {
    World world;
    EXPECT_EQ(kLuckyWheelOffers.Take(), 19);
    world.clock.Advance(11 * kHour);
    for (int left = 18; left >= 0; --left) EXPECT_EQ(kLuckyWheelOffers.Take(), left);
    world.clock.Advance(kHour - 1);
    EXPECT_EQ(kLuckyWheelOffers.Take(), std::nullopt);
    EXPECT_EQ(kUpgradeRewardOffers.Take(), 4);
    world.clock.Advance(1);
    EXPECT_EQ(kLuckyWheelOffers.Take(), 19);
    // This counter's window opened one second ago, so it counts on.
    EXPECT_EQ(kUpgradeRewardOffers.Take(), 3);
}

}  // namespace
}  // namespace tollivar
