#pragma once

#include <optional>

namespace tollivar {

// Awards every badge that the save now deserves, other than those that are earned on the spot during a match.
void CheckBadge();

struct BadgeProgress {
    int count = 0;
    int goal = 0;
};
// None for a badge whose progress is not shown.
std::optional<BadgeProgress> ProgressTowards(int badge);

}  // namespace tollivar
