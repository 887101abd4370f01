#pragma once

#include <optional>

#include "state/SaveKeys.h"

namespace tollivar {

// A ration of ad offers. The window is not a rolling one: it opens with the first offer after the last one ran out.
struct OfferWindow {
    static constexpr double kHours = 12;

    DateTimeKey opened;
    IntKey remaining;
    int offers;

    // Uses up one offer and gives the number left after it; none when the window has no offer left.
    std::optional<int> Take() const;
};

inline constexpr OfferWindow kLuckyWheelOffers{keys::PreDatetime, keys::ADsRemainingTimes, 20};
inline constexpr OfferWindow kUpgradeRewardOffers{keys::UpgradeRewardsPreDatetime,
                                                  keys::UpgradeRewardsADsRemainingTimes, 5};

}  // namespace tollivar
