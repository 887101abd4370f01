#pragma once

#include "match/results/TallyCard.h"
#include "match/rules/VoteCount.h"

namespace tollivar {

// The three contestants' cards at the count, and the Done button that follows the verdict.
class ResultDetailReceiver : public View {
public:
    using View::View;

    void ShowCheerBonuses() const;
    // Counts the votes, marks the winner in the record and starts the show.
    void Init();
    void AnimInit() const;

    tollivar::Candidate Candidate;

private:
    QString NameAt(int seat) const;

    std::array<TallyCard, VoteCount::kSeats> cards_{{
        {Root(), "CompetitorMe", "Me"},
        {Root(), "Competitor0", "Competitor0"},
        {Root(), "Competitor1", "Competitor1"},
    }};
    Widget Btn_ResultDone = Find("Btn_ResultDone");
    VoteCount count_;
};

}  // namespace tollivar
