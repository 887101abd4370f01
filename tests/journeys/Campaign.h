#pragma once

#include "journeys/Journey.h"

namespace tollivar {

// A journey through the match screen.
class Campaign : public Journey {
protected:
    static Candidate Record() { return CandidateManager::GetSelectedCandidate(); }
    // Saves a new single-player match, changed as the test needs it. Open("Game") then plays it.
    static void SetUpMatch(const std::function<void(Candidate&)>& change = {});
    // Makes everyone so strong that no answer or card puts them out of the race.
    static void MakeSturdy(Candidate& player);
    static void TakeRivalsCards(Candidate& player);
    // Saves a match after its last answer; see FinishedMatch.
    static void SetUpFinishedMatch(const std::function<void(Candidate&)>& change = {});
    // Makes the save a veteran's: everyone near the top level, much collected, and a match in progress.
    static void BeLateInTheGame();

    // Gets past whatever card panel is in the way, and taps a bubble.
    void OpenQuestion();
    // Answers the open question, of either kind, and waits until its result card is complete.
    void GiveAnswer(int index = 0);
    // Done on the result card.
    void EndDay();
    // A question, and the event after it when one comes. The rivals' cards are left on the screen.
    void PlayDay(int answer = 0);
    // Until the match screen is left, for "VotingDate" or "ResultOut".
    void PlayMatch(int answer = 0);
    // From there to the result scene, with its lucky wheel declined.
    void SeeTheResult();
    // A new player's way from the disclaimer through the first match and its tutorial to the menu.
    void PlayFirstMatch();

private:
    // Waits for the first of the items that takes a tap, and names it; nothing when the match screen is left.
    QString WaitForAny(const QStringList& paths);
};

}  // namespace tollivar
