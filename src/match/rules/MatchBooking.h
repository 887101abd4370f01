#pragma once

#include <optional>

#include "state/Candidate.h"

namespace tollivar {

// What a finished match pays, whatever its outcome. Never below 0.
int TicketReward(const Candidate& match);

// Pays a finished match, counts it everywhere it counts and ends it, all in one step. Gives the tickets paid, or none
// when the match has been booked before.
std::optional<int> BookMatch(Candidate& match);

}  // namespace tollivar
