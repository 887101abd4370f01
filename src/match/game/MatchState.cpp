/*
 * Opens the selected candidate's match as a working copy in record, so changes made there reach
 * the saved match only through Save().
 */
#include "match/game/MatchState.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

MatchState MatchState::Open() {
    if (!CandidateManager::GetSelectedCandidate().isGameStart) CandidateManager::GameInit();
    MatchState match{.record = CandidateManager::GetSelectedCandidate()};

    // A new player has enough to learn without the cards.
    if (!PlayerPrefsHelper::LoadFinishTutorial()) {
        // Cleared and then saved, so the counts are still zero when the match is resumed.
        match.record.AmazingCardCount = 0;
        for (Competitor& rival : match.record.CompetitorArray) rival.AmazingCardCount = 0;
        match.Save();
    }
    return match;
}

void MatchState::Save() const {
    PlayerPrefsHelper::SaveCandidate(record.id, record);
}

}  // namespace tollivar
