/*
 * Turns cards into effects and plays a rival's turn. PlayRivalTurn spends a card, draws one for
 * the rival's level, lets Choose decide its fate and applies it at once if it concerns a rival; a
 * gift to the player is only reported in the returned move.
 */
#include "match/rules/CardPlay.h"

#include "match/rules/Scoring.h"
#include "state/CandidateManager.h"
#include "state/ShuffleHelper.h"

namespace tollivar::card_play {
namespace {

using enum AmazingCardUsedType;

// A rival draws from the first few of these: the further back, the more often it is ruled out.
constexpr std::array kChoices{Throwaway, Used, GiftOther, GiftYou};
// Upper bounds for an index into kChoices, themselves excluded: 3 leaves out GiftYou, 2 leaves out
// both gifts. Reordering kChoices changes what they rule out.
constexpr int kAnyChoice = 4;
constexpr int kSparingThePlayer = 3;
constexpr int kGivingNothing = 2;

AmazingCardUsedType Choose(bool isPlayerGifted, const Competitor& other) {
    const AmazingCardUsedType choice = kChoices[Random::Range(0, isPlayerGifted ? kSparingThePlayer : kAnyChoice)];
    // A gift to a rival who has left is redrawn from the first two choices, so it cannot come up
    // again. With the player not yet gifted, Throwaway and Used then have 3 chances in 8 each and
    // GiftYou 2 in 8.
    return choice == GiftOther && !other.IsInRace() ? kChoices[Random::Range(0, kGivingNothing)] : choice;
}

// Rivals hold back every other day until the second half of the match.
bool IsHoldingBack(const Candidate& player) {
    // A match of 7 days gives 7 / 2 = 3, so the coin is tossed while 4 or more days remain.
    return player.remainingNumberofDays > GetTotalDays(player) / 2 && Random::Range(0, 2) == 0;
}

}  // namespace

bool ProbabilityCalculation(float probability) {
    // RollTable takes percent, so 0.35 is passed as 35.
    return ShuffleHelper::RollTable(probability * 100);
}

Answer RollEffects(const AmazingCardItem& card) {
    Answer effects;
    // Each effect has its own roll, so a card may bring several effects or none.
    if (ProbabilityCalculation(card.SupporterProbability)) effects.supporter = card.Supporter;
    if (ProbabilityCalculation(card.FundsProbability)) effects.funds = card.Funds;
    if (ProbabilityCalculation(card.VoterateProbability)) effects.voterate = card.Voterate;
    return effects;
}

int GetTotalDays(const Candidate& player) {
    return CandidateManager::DaysOfMatch(player.level);
}

void CompetitorUseCard(const AmazingCardItem& card, int rival, Candidate& player) {
    scoring::CalculationCompetitor(RollEffects(card), player.CompetitorArray[rival]);
    for (Competitor& each : player.CompetitorArray) scoring::MarkOutAndBankrupt(each);
}

RivalMove PlayRivalTurn(int rival, bool isPlayerGifted, const AmazingCardManager& catalogue, Candidate& player) {
    Competitor& self = player.CompetitorArray[rival];
    // The coin toss comes last, so it is made only for a rival who could play.
    if (!self.IsInRace() || self.AmazingCardCount < 1 || IsHoldingBack(player)) return {};

    // The card is spent before its fate is known; throwing it away costs as much as using it.
    ++self.AmazingCardUsed;
    --self.AmazingCardCount;
    // Works only for two rivals, numbered 0 and 1.
    const int other = 1 - rival;
    const AmazingCardItem& card = catalogue.GetRandomAmazingCardItem(self.level);
    RivalMove move{Choose(isPlayerGifted, player.CompetitorArray[other]), card};
    if (move.ChangedARival()) CompetitorUseCard(card, move.type == Used ? rival : other, player);
    return move;
}

}  // namespace tollivar::card_play
