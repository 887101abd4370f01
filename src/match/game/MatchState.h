#pragma once

#include "match/rules/Scoring.h"
#include "state/Candidate.h"

namespace tollivar {

// What all the panels of the match screen share.
struct MatchState {
    // The saved match of the selected candidate, or a new one when none is in progress.
    static MatchState Open();

    // While locked, the bubbles are neither tappable nor reshuffled.
    bool IsLocked() const { return IsTouchLock || IsUseAmazingCardLock; }
    // Scores the player and keeps the deltas. It neither marks nor saves.
    void Calculation(const Answer& answer) { lastDeltas = scoring::Calculation(answer, record); }
    void Save() const;

    Candidate record;
    scoring::Deltas lastDeltas;         // of the player's latest answer or card
    bool IsTouchLock = false;           // a question, what follows its answer, or the rivals' menu is up
    bool IsUseAmazingCardLock = false;  // a card panel is up
    bool IsAnim = false;                // a card panel is still coming in
};

}  // namespace tollivar
