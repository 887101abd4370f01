#pragma once

namespace tollivar {

// Awards every badge that the save now deserves, other than those that are earned on the spot during a match.
void CheckBadge();

}  // namespace tollivar
