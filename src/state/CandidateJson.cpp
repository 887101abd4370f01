/*
 * Turns saved text back into records and makes them fit for the game's rules. A record that is not
 * the one asked for, or whose level is out of range, is refused whole; smaller damage is mended in
 * place. The match is judged first, then tags and numbers are brought into range through the same
 * Members lists that name the saved fields.
 */
#include "state/CandidateJson.h"

#include <algorithm>

#include "engine/Journal.h"
#include "state/CandidateManager.h"

namespace tollivar {
namespace {

bool HasItsRivals(const Candidate& candidate) {
    const auto isKnown = [](const Competitor& rival) { return rival.id >= 0 && rival.id < kCandidateCount; };
    return candidate.CompetitorArray.size() == Candidate::kRivalCount &&
           std::ranges::all_of(candidate.CompetitorArray, isKnown);
}

// A broken match costs the player that match, not the candidate's levels.
void DropBrokenMatch(Candidate& candidate) {
    // A candidate that has not played yet has neither the flag nor rivals, and passes without a
    // log line. Rivals left from a finished match are checked too.
    const bool hasMatch = candidate.isGameStart || !candidate.CompetitorArray.empty();
    if (!hasMatch || HasItsRivals(candidate)) return;
    Log(QString("The saved match of candidate %1 lacks its rivals; dropping it").arg(candidate.id));
    candidate.isGameStart = false;
    candidate.CompetitorArray.clear();
}

// The bounds lie far beyond any play, yet near enough that no rule's arithmetic overflows.
template <class Record>
void BoundNumbers(Record& record) {
    constexpr int kHighestCount = 10'000'000;
    // At the bounds a level's price still fits an int: 4 * (10^12 + 10^12 / 20) votes make 4.2 *
    // 10^8 tickets, and the highest price factor, 2.10, brings them to 8.82 * 10^8.
    constexpr std::int64_t kHighestAmount = 1'000'000'000'000;
    constexpr float kHighestRate = 4;
    // Matches exact types, so flags, enums, strings and arrays pass unchanged. Counts stop at 0,
    // while amounts and rates may be negative.
    json::Members<Record>::Visit(record, [=]<class T>(const char*, T& member) {
        if constexpr (std::is_same_v<T, int>) member = std::clamp<T>(member, 0, kHighestCount);
        if constexpr (std::is_same_v<T, std::int64_t>) member = std::clamp<T>(member, -kHighestAmount, kHighestAmount);
        if constexpr (std::is_same_v<T, float>) member = std::clamp<T>(member, -kHighestRate, kHighestRate);
    });
}

}  // namespace

std::optional<Candidate> ParseCandidate(int id, const QString& text) {
    Candidate candidate;
    candidate.level = 0;  // so that a record with no level is refused
    if (!json::Read(json::ParseText(text), candidate) || candidate.id != id) return std::nullopt;
    if (candidate.level < CandidateManager::Min_Levels || candidate.level > CandidateManager::Max_Levels) {
        return std::nullopt;
    }
    // Must come before the rivals' numbers are bounded: that would turn a rival id of -3 into 0, a
    // known candidate, and hide the broken match.
    DropBrokenMatch(candidate);
    for (Competitor& rival : candidate.CompetitorArray) {
        rival.AreaTag = TagOrDefault(rival.AreaTag, kRegionTagCount);
        rival.AgeTag = TagOrDefault(rival.AgeTag, kAgeTagCount);
        // Needs its own call, since the candidate's call below skips arrays.
        BoundNumbers(rival);
    }
    BoundNumbers(candidate);
    return candidate;
}

std::optional<WrappingClass> ParseOpponents(const QString& text) {
    auto cache = json::Parse<WrappingClass>(text);
    if (!cache) return std::nullopt;
    // A bad tag costs an entry that tag, not its place in the cache.
    for (OpponentEntityForPlayerPrefs& opponent : cache->Inventory) {
        opponent.RegionTag = TagOrDefault(opponent.RegionTag, kRegionTagCount);
        opponent.AgeTag = TagOrDefault(opponent.AgeTag, kAgeTagCount);
    }
    return cache;
}

}  // namespace tollivar
