#pragma once

#include "state/Candidate.h"
#include "state/QuizKind.h"

// What a match earns besides tickets: cards, badges, and progress in the current challenge.
namespace tollivar {

// The collection and the badges read what has been answered, and how.
void RecordAnswer(QuizKind kind, int candidate, int question, int answer);
// For a card from the player's own pack, whatever becomes of it.
void CollectCard(int id);

// At the count. Both are safe to repeat, as a count is when the game was closed during it.
void AdvanceShareChallenge(float playersShare);
void AwardCloseDefeatBadge(const Candidate& match);

// At the booking.
void AwardMatchBadges(const Candidate& match);
void AdvanceMatchChallenge(const Candidate& match);

}  // namespace tollivar
