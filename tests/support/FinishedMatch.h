#pragma once

#include "state/Candidate.h"

namespace tollivar {

// A match after its last answer, not yet counted or paid. As it stands the player wins with half of all votes, and
// earns 350 tickets.
inline Candidate FinishedMatch(Candidate match = {}) {
    const auto stand = [](Contestant& contestant, std::int64_t supporters, std::int64_t funds) {
        contestant.supporterOnGame = supporters;
        contestant.fundsOnGame = funds;
        contestant.voterateOnGame = 0.5f;
        contestant.isWin = contestant.IsOut = contestant.IsBankrupt = false;
    };
    match.isGameStart = true;
    match.remainingNumberofDays = 0;
    match.CompetitorArray.resize(Candidate::kRivalCount);
    stand(match, 10'000'000, 200'000'000);
    stand(match.CompetitorArray[0], 6'000'000, 123'456'789);
    stand(match.CompetitorArray[1], 4'000'000, 87'654'321);
    return match;
}

}  // namespace tollivar
