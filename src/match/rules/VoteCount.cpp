/*
 * Turns each contestant's supporters and vote rate into votes, shares and a winner. CountVotes
 * only reads the match; MarkWinner then writes the result into it, and IsCloseDefeat relies on
 * that mark.
 */
#include "match/rules/VoteCount.h"

#include <algorithm>

#include "engine/Journal.h"

namespace tollivar {
namespace {

std::int64_t VotesOf(const Contestant& contestant) {
    return static_cast<std::int64_t>(contestant.voterateOnGame * static_cast<float>(contestant.supporterOnGame));
}

}  // namespace

const Contestant& ContestantAt(const Candidate& match, int seat) {
    if (seat == VoteCount::kPlayer) return match;
    return match.CompetitorArray.at(seat - 1);
}

VoteCount CountVotes(const Candidate& match) {
    VoteCount count;
    for (int seat = 0; seat < VoteCount::kSeats; ++seat) {
        const Contestant& contestant = ContestantAt(match, seat);
        if (seat == VoteCount::kPlayer || contestant.IsInRace()) count.votes[seat] = VotesOf(contestant);
        count.TotalVote += count.votes[seat];
    }
    // With no votes at all the shares stay 0 instead of dividing by zero.
    if (count.TotalVote != 0) {
        std::ranges::transform(count.votes, count.shares.begin(), [&](std::int64_t votes) {
            return static_cast<float>(votes) / static_cast<float>(count.TotalVote);
        });
    }
    const auto top = std::ranges::max_element(count.votes);
    // A shared top leaves the winner empty: 40, 40, 20 elects nobody, and neither does 0, 0, 0.
    if (std::ranges::count(count.votes, *top) == 1) count.winner = static_cast<int>(top - count.votes.begin());
    return count;
}

// An empty winner equals no seat, so a tie marks no one. Seat 1 is rival 0.
void MarkWinner(Candidate& match, const VoteCount& count) {
    if (count.winner == VoteCount::kPlayer) {
        match.isWin = true;
    } else if (count.winner) {
        match.CompetitorArray.at(*count.winner - 1).isWin = true;
    }
}

bool IsCloseDefeat(const Candidate& match) {
    constexpr std::int64_t kPerMille = 3;
    if (match.isWin || !match.IsInRace()) return false;

    std::int64_t all = VotesOf(match);
    std::int64_t winning = 0;
    for (const Competitor& rival : match.CompetitorArray) {
        all += VotesOf(rival);
        if (rival.isWin) winning = VotesOf(rival);
    }
    const std::int64_t difference = winning - VotesOf(match);
    Log(QString("Vote Difference: %1").arg(difference));
    // Only whole thousands count, as the division comes first: 10,999 votes allow a difference of
    // 10 * 3 = 30.
    return difference <= all / 1000 * kPerMille;
}

}  // namespace tollivar
