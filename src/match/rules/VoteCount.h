#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "state/Candidate.h"

namespace tollivar {

// The outcome of voting day. Seat 0 is the player, and the rivals follow.
struct VoteCount {
    static constexpr int kSeats = 1 + Candidate::kRivalCount;
    static constexpr int kPlayer = 0;

    std::int64_t TotalVote = 0;
    std::array<std::int64_t, kSeats> votes{};
    std::array<float, kSeats> shares{};
    std::optional<int> winner;  // none when the top is shared

    std::int64_t TotalVote_Me() const { return votes[kPlayer]; }
    std::int64_t TotalVote_Competitor0() const { return votes[kPlayer + 1]; }
    std::int64_t TotalVote_Competitor1() const { return votes[kPlayer + 2]; }
    float TotalVoterate_Me() const { return shares[kPlayer]; }
    float TotalVoterate_Competitor0() const { return shares[kPlayer + 1]; }
    float TotalVoterate_Competitor1() const { return shares[kPlayer + 2]; }
};

const Contestant& ContestantAt(const Candidate& match, int seat);

// A rival who has left the race gets no votes.
VoteCount CountVotes(const Candidate& match);
void MarkWinner(Candidate& match, const VoteCount& count);

// Whether the winner was at most 0.3 % of all votes ahead of the player. Rivals who left the race count here.
bool IsCloseDefeat(const Candidate& match);

}  // namespace tollivar
