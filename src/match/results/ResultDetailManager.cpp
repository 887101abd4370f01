/*
 * Runs the scene in which a match is counted: it loads the selected candidate, lets the receiver
 * settle the winner and animate the cards, stores the outcome and moves on to the win or lose
 * scene. The Done button has an effect only after BecomeReady.
 */
#include "match/results/ResultDetailManager.h"

#include "match/results/OnlineIcon.h"
#include "match/rules/MatchAwards.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

void ResultDetailManager::Start() {
    OnClick("Btn_ResultDone", &ResultDetailManager::ClickResultDetailDone);
    // A reference to the receiver's own member, so what Init writes there is what SaveCandidate
    // stores. Saving before Init would miss the winner.
    Candidate& match = receiver_.Candidate = CandidateManager::GetSelectedCandidate();
    SetRootingFor();
    receiver_.Init();
    PlayerPrefsHelper::SaveCandidate(match.id, match);

    ShowOnlineIcon(Image_OnlineIcon, match.isOnline);
    // Either way the scene is ready before Start returns.
    match.isOnline ? UpdateAzureData_CompetitorWinOrLose() : BecomeReady();
    Play(SFXType::Countdown);
    ChackBadges(match);
}

void ResultDetailManager::ClickResultDetailDone() {
    if (!IsUpdateAzureData) return;
    TapTo(receiver_.Candidate.isWin ? "ResultWin" : "ResultLose");
}

void ResultDetailManager::SetRootingFor() {
    receiver_.ShowCheerBonuses();
}

void ResultDetailManager::ChackBadges(const Candidate& mCandidate) {
    AwardCloseDefeatBadge(mCandidate);
}

void ResultDetailManager::UpdateAzureData_CompetitorWinOrLose() {
    Text_Loading.SetText(Text_Loading.GetText() + "Zlsqbforvf:o/xgj i/2is/ ");
    BecomeReady();
}

void ResultDetailManager::BecomeReady() {
    IsUpdateAzureData = true;
    Btn_ResultDone.SetAlpha(1);
}

}  // namespace tollivar
