/*
 * Shows how the votes fell on three cards, one for each seat. Candidate has to be set before Init,
 * which counts the votes, marks the winner, fills the cards and starts the animation. The result
 * stays in count_, from which AnimInit takes its numbers.
 */
#include "match/results/ResultDetailReceiver.h"

#include "match/rules/MatchAwards.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Motions.h"

namespace tollivar {

void ResultDetailReceiver::ShowCheerBonuses() const {
    for (int seat = 0; seat < VoteCount::kSeats; ++seat) cards_[seat].ShowCheerBonus(ContestantAt(Candidate, seat));
}

void ResultDetailReceiver::Init() {
    Btn_ResultDone.Hide();
    count_ = CountVotes(Candidate);
    MarkWinner(Candidate, count_);
    for (int seat = 0; seat < VoteCount::kSeats; ++seat) {
        const Contestant& contestant = ContestantAt(Candidate, seat);
        cards_[seat].Fill(contestant, NameAt(seat), seat == count_.winner);
        // Only a rival can be excluded. This has to happen before AnimInit, since CountUp checks
        // the mark that Exclude hides.
        if (seat != VoteCount::kPlayer && !contestant.IsInRace()) cards_[seat].Exclude(contestant);
    }
    AnimInit();
    AdvanceShareChallenge(count_.shares[VoteCount::kPlayer]);
}

void ResultDetailReceiver::AnimInit() const {
    const TweenSequence show = Sequence();
    for (int seat = 0; seat < VoteCount::kSeats; ++seat) {
        // The three counts run together, and the marks wait for the longest of them.
        show.Join(cards_[seat].CountUp(count_.votes[seat], count_.shares[seat]));
    }
    for (int seat = 0; seat < VoteCount::kSeats; ++seat) {
        const Widget& mark = cards_[seat].Mark();
        show.Append(mark.Fade(1, kQuickSeconds).From(0));
        const Tween stamp = StampDown(mark, kQuickSeconds);
        // The player's stamp falls while it fades in; a rival's falls after its fade.
        seat == VoteCount::kPlayer ? show.Join(stamp) : show.Append(stamp);
    }
    show.Then([this] { PopIn(Btn_ResultDone); });
}

QString ResultDetailReceiver::NameAt(int seat) const {
    const bool isPlayer = seat == VoteCount::kPlayer;
    if (!Candidate.isOnline) return isPlayer ? "自己" : QString("AI電腦%1號").arg(seat);
    // Seats 1 and 2 are the rivals, so seat 1 reads entry 0 of CompetitorArray.
    return OnlineName(isPlayer ? PlayerPrefsHelper::LoadNickname().trimmed()
                               : Candidate.CompetitorArray.at(seat - 1).nickname);
}

}  // namespace tollivar
