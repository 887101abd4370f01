/*
 * Builds a candidate at level 1 from its definition and raises it level by level. A record carries
 * the gains and price of its next level, drawn in advance, so an upgrade adds the gains already
 * offered and then draws a new offer. Each gain is the definition's mean step with a random
 * spread, so two climbs to the same level differ slightly. The check for strayed values makes such
 * a climb afresh and therefore compares with a tolerance.
 */
#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

// Level 1 to 99 takes 98 steps. It is a float so that MeanStep divides without truncating.
constexpr float kLevelSteps = CandidateManager::Max_Levels - CandidateManager::Min_Levels;
constexpr float kStepSpread = 0.05f;
constexpr double kTightGap = 0.05;
// Two draws of one step may lie 5 % to either side of the mean: 0.95 / 1.05 leaves a gap of about
// 0.095, which must still pass.
constexpr double kLooseGap = 0.1;

// Drops the fraction. A float holds 24 significant bits, so amounts above about 16.7 million may
// also lose their last digits.
std::int64_t Scaled(float factor, std::int64_t amount) {
    return static_cast<std::int64_t>(factor * static_cast<float>(amount));
}

float MeanStep(float atFirstLevel, float atLastLevel) {
    return (atLastLevel - atFirstLevel) / kLevelSteps;
}

float DrawSpread() {
    return Random::Range(-kStepSpread, kStepSpread);
}

// Prices the level from the values the candidate holds now, so these must be set or raised before
// the call.
void OfferNextLevel(Candidate& candidate) {
    const CandidateValueItem step = CandidateManager::GetNextUpgradeValue(candidate.id);
    candidate.supporter_NextUpgrade = step.Supporter;
    candidate.funds_NextUpgrade = step.Funds;
    candidate.voterate_NextUpgrade = step.Voterate;
    candidate.price_NextUpgrade =
        CandidateManager::GetNextUpgradePrice(candidate.id, {candidate.supporter, candidate.funds, candidate.voterate});
}

// How far the smaller value falls short of the larger, as a fraction with five decimals.
double Gap(float a, float b) {
    constexpr double kDecimals = 1e5;
    // Also keeps two zeros from being divided by each other.
    if (a == b) return 0;
    const float gap = 1 - std::min(a, b) / std::max(a, b);
    // Rounding makes a boundary case exact: 95 against 100 gives 0.05 and not a float just beside
    // it, so Repair counts it as strayed.
    return std::nearbyint(static_cast<double>(gap) * kDecimals) / kDecimals;
}

template <class Number>
void Repair(Number& value, Number expected, double allowedGap) {
    if (Gap(static_cast<float>(value), static_cast<float>(expected)) >= allowedGap) value = expected;
}

}  // namespace

Candidate CandidateManager::CandidateInit(int id) {
    const CandidatetDefaultValue definition = GetCandidateDefaultValue(id);
    Candidate candidate;
    candidate.id = id;
    candidate.isLock = definition.isLock;
    candidate.level = Min_Levels;
    candidate.supporter = Scaled(definition.Min_Supporter_Value, Base_Supporter);
    candidate.funds = Scaled(definition.Min_Funds_Value, Base_Funds);
    candidate.voterate = definition.Min_Voterate_Value + Base_Voterate;
    OfferNextLevel(candidate);
    return candidate;
}

CandidateValueItem CandidateManager::GetNextUpgradeValue(int id) {
    const CandidatetDefaultValue definition = GetCandidateDefaultValue(id);
    CandidateValueItem step{
        .Supporter = Scaled(MeanStep(definition.Min_Supporter_Value, definition.Max_Supporter_Value), Base_Supporter),
        .Funds = Scaled(MeanStep(definition.Min_Funds_Value, definition.Max_Funds_Value), Base_Funds),
        .Voterate = MeanStep(definition.Min_Voterate_Value, definition.Max_Voterate_Value),
    };
    // Candidate 0 has a mean step of 0.2 / 98 * 5,000,000, about 10,204 supporters, which the
    // spread moves by up to about 510.
    step.Supporter += Scaled(DrawSpread(), step.Supporter);
    step.Funds += Scaled(DrawSpread(), step.Funds);
    step.Voterate += DrawSpread() * step.Voterate;
    return step;
}

int CandidateManager::GetNextUpgradePrice(int id, const CandidateValueItem& values) {
    // For candidate 0 at level 1: 0.55 * (4,750,000 + 80,000,000 / 20) is about 4,812,500 votes.
    // Whole tickets are taken before the factor: 481 * 1.20 gives a price of 577.
    const std::int64_t votes = Scaled(values.Voterate, values.Supporter + values.Funds / kFundsPerSupporter);
    return static_cast<int>(Scaled(GetCandidateDefaultValue(id).UpgradeMoneyParameter, votes / kVotesPerTicket));
}

Candidate& CandidateManager::CandidateUpgrade(Candidate& candidate, int level) {
    // A level at or below the present one changes nothing.
    while (candidate.level < level) {
        ++candidate.level;
        candidate.supporter += candidate.supporter_NextUpgrade;
        candidate.funds += candidate.funds_NextUpgrade;
        candidate.voterate += candidate.voterate_NextUpgrade;
        OfferNextLevel(candidate);
    }
    return candidate;
}

// Works on its own copy, so the caller's record stays as it was and has to be loaded again to see
// repairs.
void CandidateManager::CheckCandidateValueIsNormal(Candidate candidate) {
    Candidate expected = CandidateInit(candidate.id);
    CandidateUpgrade(expected, candidate.level);
    Repair(candidate.supporter, expected.supporter, kTightGap);
    Repair(candidate.funds, expected.funds, kTightGap);
    Repair(candidate.voterate, expected.voterate, kTightGap);

    const CandidateValueItem step = GetNextUpgradeValue(candidate.id);
    Repair(candidate.supporter_NextUpgrade, step.Supporter, kLooseGap);
    Repair(candidate.funds_NextUpgrade, step.Funds, kLooseGap);
    Repair(candidate.voterate_NextUpgrade, step.Voterate, kTightGap);
    PlayerPrefsHelper::SaveCandidate(candidate.id, candidate);
}

}  // namespace tollivar
