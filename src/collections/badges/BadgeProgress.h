#pragma once

#include <QString>

namespace tollivar {

// How to earn the badge; for one that is earned by a counter, with a last line that says how far the player is.
QString BadgeHint(int id);

}  // namespace tollivar
