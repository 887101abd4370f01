#pragma once

#include "match/rules/AmazingCardManager.h"
#include "state/Candidate.h"
#include "state/Quiz.h"

namespace tollivar {

// What a rival did with a card today.
enum class AmazingCardUsedType { None, Used, GiftOther, Throwaway, GiftYou };

// How cards are played, by the player and by the rivals. Nothing here saves.
namespace card_play {

struct RivalMove {
    AmazingCardUsedType type = AmazingCardUsedType::None;
    AmazingCardItem card;

    // A card for the player takes effect only once it is accepted.
    bool ChangedARival() const { return type == AmazingCardUsedType::Used || type == AmazingCardUsedType::GiftOther; }
};

bool ProbabilityCalculation(float probability);
// The effects that come true this time, as an answer for the scoring.
Answer RollEffects(const AmazingCardItem& card);

int GetTotalDays(const Candidate& player);
// Rolls the card for that rival and marks both rivals.
void CompetitorUseCard(const AmazingCardItem& card, int rival, Candidate& player);
// One rival's turn at the end of a day. The player gets at most one gift a day.
RivalMove PlayRivalTurn(int rival, bool isPlayerGifted, const AmazingCardManager& catalogue, Candidate& player);

}  // namespace card_play
}  // namespace tollivar
