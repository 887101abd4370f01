/*
 * Computes how answers and cards change a contestant. Draw turns an effect into a random signed
 * fraction, a damping factor shrinks it when the value is already far from its start, and
 * Calculation adds the results to the contestant. Changing values and marking who is out or
 * bankrupt are separate: whoever calls Calculation or CalculationCompetitor has to mark
 * afterwards, as ScoreQuestion does once everybody is scored.
 */
#include "match/rules/Scoring.h"

#include <algorithm>

#include "engine/Random.h"

namespace tollivar::scoring {
namespace {

struct Bounds {
    float nearZero;
    float farFromZero;
};

struct EffectRanges {
    Bounds lessSmall;
    Bounds lessLarge;
    Bounds addSmall;
    Bounds addLarge;
};

// Each draw lies between its two bounds; the one ending in Min is nearer to zero.
constexpr float Less_Small_Supporter_Min = -0.15f;
constexpr float Less_Small_Supporter_Max = -0.25f;
constexpr float Less_Large_Supporter_Min = -0.25f;
constexpr float Less_Large_Supporter_Max = -0.35f;
constexpr float Add_Small_Supporter_Min = 0.15f;
constexpr float Add_Small_Supporter_Max = 0.25f;
constexpr float Add_Large_Supporter_Min = 0.25f;
constexpr float Add_Large_Supporter_Max = 0.35f;
constexpr float Less_Small_Funds_Min = -0.25f;
constexpr float Less_Small_Funds_Max = -0.3f;
constexpr float Less_Large_Funds_Min = -0.3f;
constexpr float Less_Large_Funds_Max = -0.35f;
constexpr float Add_Small_Funds_Min = 0.1f;
constexpr float Add_Small_Funds_Max = 0.2f;
constexpr float Add_Large_Funds_Min = 0.2f;
constexpr float Add_Large_Funds_Max = 0.3f;
// Small and large vote rate effects leave a gap between 0.1 and 0.15, whereas the ranges for
// supporters and funds meet.
constexpr float Less_Small_Voterate_Min = -0.08f;
constexpr float Less_Small_Voterate_Max = -0.1f;
constexpr float Less_Large_Voterate_Min = -0.15f;
constexpr float Less_Large_Voterate_Max = -0.17f;
constexpr float Add_Small_Voterate_Min = 0.08f;
constexpr float Add_Small_Voterate_Max = 0.1f;
constexpr float Add_Large_Voterate_Min = 0.15f;
constexpr float Add_Large_Voterate_Max = 0.17f;

// The bounds are matched by position: less small, less large, add small, add large. All share one
// type, so a swapped pair would still compile.
constexpr EffectRanges kSupporterRanges{{Less_Small_Supporter_Min, Less_Small_Supporter_Max},
                                        {Less_Large_Supporter_Min, Less_Large_Supporter_Max},
                                        {Add_Small_Supporter_Min, Add_Small_Supporter_Max},
                                        {Add_Large_Supporter_Min, Add_Large_Supporter_Max}};
constexpr EffectRanges kFundsRanges{{Less_Small_Funds_Min, Less_Small_Funds_Max},
                                    {Less_Large_Funds_Min, Less_Large_Funds_Max},
                                    {Add_Small_Funds_Min, Add_Small_Funds_Max},
                                    {Add_Large_Funds_Min, Add_Large_Funds_Max}};
constexpr EffectRanges kVoterateRanges{{Less_Small_Voterate_Min, Less_Small_Voterate_Max},
                                       {Less_Large_Voterate_Min, Less_Large_Voterate_Max},
                                       {Add_Small_Voterate_Min, Add_Small_Voterate_Max},
                                       {Add_Large_Voterate_Min, Add_Large_Voterate_Max}};

template <class Threshold>
struct Damping {
    Threshold threshold;
    float factor;
};

// For supporters and funds a gain is damped above a multiple of the starting value, a loss below one.
constexpr float Protect_Max_Level_1 = 1.5f;
constexpr float Protect_Max_Level_1_Add = 0.5f;
constexpr float Protect_Max_Level_2 = 2;
constexpr float Protect_Max_Level_2_Add = 0.1f;
constexpr float Protect_Min_Level_1 = 0.35f;
constexpr float Protect_Min_Level_1_Less = 0.65f;
constexpr float Protect_Min_Level_2 = 0.15f;
constexpr float Protect_Min_Level_2_Less = 0.25f;

// The vote rate is widened for these, so 0.3f and 0.15f each lie just above their threshold.
constexpr Damping<double> kHighVoterate{0.75, 0.5f};
constexpr Damping<double> kVeryHighVoterate{0.8, 0.1f};
constexpr Damping<double> kLowVoterate{0.3, 0.5f};
constexpr Damping<double> kVeryLowVoterate{0.15, 0.1f};

float Draw(ValueType effect, const EffectRanges& ranges) {
    const auto between = [](Bounds bounds) { return Random::Range(bounds.nearZero, bounds.farFromZero); };
    switch (effect) {
        case ValueType::LessSmall: return between(ranges.lessSmall);
        case ValueType::LessLarge: return between(ranges.lessLarge);
        case ValueType::AddSmall: return between(ranges.addSmall);
        case ValueType::AddLarge: return between(ranges.addLarge);
        // No effect draws 0, which makes the change 0 whatever the damping.
        default: return 0;
    }
}

// With a start of 1000, gains are halved above 1500 and cut to a tenth above 2000; losses shrink
// to 0.65 below 350 and to 0.25 below 150. Exactly on a threshold the milder factor still holds.
float AmountDamping(bool isGain, float current, float start) {
    if (isGain) {
        // The outer threshold has to be tested first, because a value beyond it is beyond the
        // inner one too.
        if (current > Protect_Max_Level_2 * start) return Protect_Max_Level_2_Add;
        return current > Protect_Max_Level_1 * start ? Protect_Max_Level_1_Add : 1;
    }
    if (current < Protect_Min_Level_2 * start) return Protect_Min_Level_2_Less;
    return current < Protect_Min_Level_1 * start ? Protect_Min_Level_1_Less : 1;
}

// Unlike the amounts, the vote rate is held against fixed thresholds, not its starting value, and
// a value equal to a threshold is damped. A gain at 0.78 is halved, one at 0.85 cut to a tenth.
float VoterateDamping(bool isGain, double current) {
    if (isGain) {
        if (current >= kVeryHighVoterate.threshold) return kVeryHighVoterate.factor;
        return current >= kHighVoterate.threshold ? kHighVoterate.factor : 1;
    }
    if (current <= kVeryLowVoterate.threshold) return kVeryLowVoterate.factor;
    return current <= kLowVoterate.threshold ? kLowVoterate.factor : 1;
}

std::int64_t AmountDelta(float draw, std::int64_t current, std::int64_t start, std::int64_t step) {
    // Current and start only choose the factor; the size of the change comes from step. A draw of
    // 0.2 at 1600 with a start of 1000 is halved, and with a step of 10,000 adds 1000.
    const float factor = AmountDamping(draw > 0, static_cast<float>(current), static_cast<float>(start));
    // The cast cuts towards zero, so 2.5 becomes 2 and -2.5 becomes -2, and a change smaller than
    // one unit vanishes.
    return static_cast<std::int64_t>(draw * factor * static_cast<float>(step));
}

}  // namespace

std::int64_t CalculationSupporter(const Answer& answer, std::int64_t current, std::int64_t start, std::int64_t step) {
    return AmountDelta(Draw(answer.supporter, kSupporterRanges), current, start, step);
}

std::int64_t CalculationFunds(const Answer& answer, std::int64_t current, std::int64_t start, std::int64_t step) {
    return AmountDelta(Draw(answer.funds, kFundsRanges), current, start, step);
}

float CalculationVoterate(const Answer& answer, float current) {
    const float draw = Draw(answer.voterate, kVoterateRanges);
    // The draw is in points of the rate itself, not a share of it: at 0.78 a draw of 0.1 is halved
    // and the rate becomes 0.83.
    return draw * VoterateDamping(draw > 0, current);
}

Deltas Calculation(const Answer& answer, Contestant& contestant) {
    // The OnGame fields are the running values; supporter and funds without that ending are the
    // starting values that damping measures against.
    const Deltas deltas{
        .supporter = CalculationSupporter(answer, contestant.supporterOnGame, contestant.supporter),
        .funds = CalculationFunds(answer, contestant.fundsOnGame, contestant.funds),
        .voterate = CalculationVoterate(answer, contestant.voterateOnGame),
    };
    contestant.supporterOnGame += deltas.supporter;
    contestant.fundsOnGame += deltas.funds;
    contestant.voterateOnGame += deltas.voterate;
    return deltas;
}

Competitor& CalculationCompetitor(const Answer& answer, Competitor& rival) {
    // A rival out of the race stays as it is, and no random numbers are drawn for it.
    if (rival.IsInRace()) Calculation(answer, rival);
    return rival;
}

void MarkOutAndBankrupt(Contestant& contestant) {
    // The flags are only ever set here, so a contestant who later regains funds stays marked
    // bankrupt. Running out of funds does not by itself set IsOut.
    if (contestant.supporterOnGame < 1 || contestant.voterateOnGame <= 0) contestant.IsOut = true;
    if (contestant.fundsOnGame < 1) contestant.IsBankrupt = true;
}

void MarkEveryone(Candidate& player) {
    MarkOutAndBankrupt(player);
    std::ranges::for_each(player.CompetitorArray, MarkOutAndBankrupt);
}

Round ScoreQuestion(const Quiz& quiz, int chosen, Candidate& player) {
    // at() throws for an answer that does not exist before the player is changed.
    Round round{.deltas = Calculation(quiz.answers.at(chosen), player)};
    round.choosers.at(chosen).push_back(player.id);

    // Every rival picks before any is scored, even one who has left the race.
    std::vector<int> picks(player.CompetitorArray.size());
    // The upper bound is excluded, so each pick is a valid index into the answers.
    std::ranges::generate(picks, [&] { return Random::Range(0, static_cast<int>(quiz.answers.size())); });
    for (std::size_t k = 0; k < picks.size(); ++k) {
        const Competitor& rival = CalculationCompetitor(quiz.answers[picks[k]], player.CompetitorArray[k]);
        // Asked before MarkEveryone, so a flag that this answer brings about does not yet keep the
        // rival off the list of choosers.
        if (rival.IsInRace()) round.choosers.at(picks[k]).push_back(rival.id);
    }

    // Marks only after all changes are in, so the whole round is judged on its final values.
    MarkEveryone(player);
    return round;
}

}  // namespace tollivar::scoring
