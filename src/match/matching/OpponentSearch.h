#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "state/Candidate.h"

// Finds the two players that an online match is played against.
namespace tollivar::OpponentSearch {

using Rivals = std::array<MemberItem, Candidate::kRivalCount>;

// Rival k plays the k-th id; none when there are not enough players. A fresh cache answers at once, the cloud table
// later. What the table gives is cached whether or not anybody still waits for it.
void GetCompetitor(const std::vector<int>& UnselectedCandidateIDArray,
                   const std::function<void(const std::optional<Rivals>&)>& done);

// A profile holds no level and no record, so both are drawn near the player's own.
MemberItem CreateCompetitor(int mSelectedCandidateID, const OpponentEntityForPlayerPrefs& profile);

}  // namespace tollivar::OpponentSearch
