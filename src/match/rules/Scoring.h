#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/Candidate.h"
#include "state/Quiz.h"

// How the effects of an answer or a card move a contestant. Gains shrink for one who is far ahead of where they
// started, losses for one who is far behind. Nothing is clamped, and nothing here saves.
namespace tollivar::scoring {

// What one scoring added to the three in-match values.
struct Deltas {
    std::int64_t supporter = 0;
    std::int64_t funds = 0;
    float voterate = 0;
};

// What an effect's draw is multiplied by, for every candidate and level.
inline constexpr std::int64_t kSupporterStep = 5'000'000;
inline constexpr std::int64_t kFundsStep = 100'000'000;

std::int64_t CalculationSupporter(const Answer& answer, std::int64_t current, std::int64_t start,
                                  std::int64_t step = kSupporterStep);
std::int64_t CalculationFunds(const Answer& answer, std::int64_t current, std::int64_t start,
                              std::int64_t step = kFundsStep);
float CalculationVoterate(const Answer& answer, float current);

// These two leave the marking to the caller. A rival who has left the race is not scored.
Deltas Calculation(const Answer& answer, Contestant& contestant);
Competitor& CalculationCompetitor(const Answer& answer, Competitor& rival);

// Only ever sets the flags: there is no way back into a race.
void MarkOutAndBankrupt(Contestant& contestant);
void MarkEveryone(Candidate& player);

struct Round {
    Deltas deltas;  // the player's
    // By answer, the candidate ids of those who gave it, the player first. A rival who had left the race gives none.
    std::array<std::vector<int>, Quiz::kMaxAnswers> choosers;
};

// A whole question: the player gives the chosen answer, each rival a random one, and everyone is marked.
Round ScoreQuestion(const Quiz& quiz, int chosen, Candidate& player);

}  // namespace tollivar::scoring
