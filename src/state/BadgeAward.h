#pragma once

namespace tollivar {

inline constexpr int kBadgeCount = 74;

// The one way to earn a badge: saves it, queues the menu's new-badge popup and reports it. Does nothing when the badge
// is already earned.
void AwardBadge(int id);

}  // namespace tollivar
