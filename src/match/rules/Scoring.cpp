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

constexpr EffectRanges kSupporterRanges{{-0.15f, -0.25f}, {-0.25f, -0.35f}, {0.15f, 0.25f}, {0.25f, 0.35f}};
constexpr EffectRanges kFundsRanges{{-0.25f, -0.3f}, {-0.3f, -0.35f}, {0.1f, 0.2f}, {0.2f, 0.3f}};
constexpr EffectRanges kVoterateRanges{{-0.08f, -0.1f}, {-0.15f, -0.17f}, {0.08f, 0.1f}, {0.15f, 0.17f}};

template <class Threshold>
struct Damping {
    Threshold threshold;
    float factor;
};

// For supporters and funds the threshold is a multiple of the starting value.
constexpr Damping<float> Protect_Max_Level_1{1.5f, 0.5f};
constexpr Damping<float> Protect_Max_Level_2{2, 0.1f};
constexpr Damping<float> Protect_Min_Level_1{0.35f, 0.65f};
constexpr Damping<float> Protect_Min_Level_2{0.15f, 0.25f};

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
        default: return 0;
    }
}

float AmountDamping(bool isGain, float current, float start) {
    if (isGain) {
        if (current > Protect_Max_Level_2.threshold * start) return Protect_Max_Level_2.factor;
        return current > Protect_Max_Level_1.threshold * start ? Protect_Max_Level_1.factor : 1;
    }
    if (current < Protect_Min_Level_2.threshold * start) return Protect_Min_Level_2.factor;
    return current < Protect_Min_Level_1.threshold * start ? Protect_Min_Level_1.factor : 1;
}

float VoterateDamping(bool isGain, double current) {
    if (isGain) {
        if (current >= kVeryHighVoterate.threshold) return kVeryHighVoterate.factor;
        return current >= kHighVoterate.threshold ? kHighVoterate.factor : 1;
    }
    if (current <= kVeryLowVoterate.threshold) return kVeryLowVoterate.factor;
    return current <= kLowVoterate.threshold ? kLowVoterate.factor : 1;
}

std::int64_t AmountDelta(float draw, std::int64_t current, std::int64_t start, std::int64_t step) {
    const float factor = AmountDamping(draw > 0, static_cast<float>(current), static_cast<float>(start));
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
    return draw * VoterateDamping(draw > 0, current);
}

Deltas Calculation(const Answer& answer, Contestant& contestant) {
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
    if (rival.IsInRace()) Calculation(answer, rival);
    return rival;
}

void MarkOutAndBankrupt(Contestant& contestant) {
    if (contestant.supporterOnGame < 1 || contestant.voterateOnGame <= 0) contestant.IsOut = true;
    if (contestant.fundsOnGame < 1) contestant.IsBankrupt = true;
}

void MarkEveryone(Candidate& player) {
    MarkOutAndBankrupt(player);
    std::ranges::for_each(player.CompetitorArray, MarkOutAndBankrupt);
}

Round ScoreQuestion(const Quiz& quiz, int chosen, Candidate& player) {
    Round round{.deltas = Calculation(quiz.answers.at(chosen), player)};
    round.choosers.at(chosen).push_back(player.id);

    // Every rival picks before any is scored, even one who has left the race.
    std::vector<int> picks(player.CompetitorArray.size());
    std::ranges::generate(picks, [&] { return Random::Range(0, static_cast<int>(quiz.answers.size())); });
    for (std::size_t k = 0; k < picks.size(); ++k) {
        const Competitor& rival = CalculationCompetitor(quiz.answers[picks[k]], player.CompetitorArray[k]);
        if (rival.IsInRace()) round.choosers.at(picks[k]).push_back(rival.id);
    }

    MarkEveryone(player);
    return round;
}

}  // namespace tollivar::scoring
