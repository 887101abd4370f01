/*
 * Spends one offer of a saved ration, refilling it first when twelve hours have passed since the
 * window opened.
 */
#include "state/OfferWindow.h"

#include "engine/Clock.h"

namespace tollivar {

std::optional<int> OfferWindow::Take() const {
    if (Clock::HoursSince(opened.Load()) >= kHours) {
        opened.Save(Clock::Now());
        remaining.Save(offers);
    }
    const int left = remaining.Load();
    if (left <= 0) return std::nullopt;
    remaining.Save(left - 1);
    return left - 1;
}

}  // namespace tollivar
