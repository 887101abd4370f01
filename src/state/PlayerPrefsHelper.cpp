/*
 * Holds the loads and saves that take more than a single call on a key. Records go to the store as
 * JSON text and come back through a parser handed to the key's Load, which learns from the result
 * whether the text is usable.
 */
#include "state/PlayerPrefsHelper.h"

#include <array>

#include "engine/Journal.h"
#include "engine/Random.h"
#include "platform/Analytics.h"
#include "state/CandidateJson.h"
#include "state/PublicProfile.h"

namespace tollivar {
namespace {

constexpr std::array kCollectTypeNames{"None", "Quiz", "Event"};

}  // namespace

QString PlayerPrefsHelper::LoadNickname() {
    if (keys::Nickname.Load().isEmpty()) SaveNickname(kNoNickname);
    return keys::Nickname.Load();
}

std::optional<Candidate> PlayerPrefsHelper::LoadCandidate(int id) {
    std::optional<Candidate> candidate;
    // The lambda keeps the parsed candidate, so the text that passes the check needn't be parsed
    // again.
    keys::Candidate.Load([&](const QString& text) { return (candidate = ParseCandidate(id, text)).has_value(); }, {id});
    return candidate;
}

void PlayerPrefsHelper::SaveCandidate(int id, const Candidate& candidate) {
    keys::Candidate.Save(json::Write(candidate), {id});
}

void PlayerPrefsHelper::AddChallengeCurrentID() {
    const int finished = LoadChallengeCurrentID();
    // Finishing 4 saves 5, then reports 4 as complete and 5 as started. At kNoLimit the id stays,
    // and both reports carry the same number.
    SaveChallengeCurrentID(finished < keys::kNoLimit ? finished + 1 : finished);
    const QString name = "Challenge_%1";
    Analytics::ProgressionEvent(Analytics::ProgressionStatus::Complete, name.arg(finished));
    Analytics::ProgressionEvent(Analytics::ProgressionStatus::Start, name.arg(LoadChallengeCurrentID()));
}

CollectItemType PlayerPrefsHelper::LoadCollectType() {
    const QString name = keys::CollectType.Load();
    for (std::size_t type = 0; type < kCollectTypeNames.size(); ++type) {
        // The position in the name table is the enum's value, so the table has to keep the order
        // of CollectItemType.
        if (name.compare(kCollectTypeNames[type], Qt::CaseInsensitive) == 0) return static_cast<CollectItemType>(type);
    }
    if (!name.isEmpty()) Log("The saved COLLECTTYPE is not valid; using its default");
    return CollectItemType::Quiz;
}

void PlayerPrefsHelper::SaveCollectType(CollectItemType type) {
    // at() throws for a type that has no name in the table.
    keys::CollectType.Save(kCollectTypeNames.at(static_cast<std::size_t>(type)));
}

std::optional<std::vector<OpponentEntityForPlayerPrefs>> PlayerPrefsHelper::LoadOnlineOpponentInfoData() {
    std::optional<WrappingClass> cache;
    keys::OnlineOpponentInfoData.Load([&](const QString& text) { return (cache = ParseOpponents(text)).has_value(); });
    if (!cache) return std::nullopt;
    // Filters the loaded copy, so the saved list may still hold the player's own profile.
    std::erase_if(cache->Inventory, [own = LoadUDID()](const auto& opponent) { return opponent.UDID == own; });
    return Random::Ordered(std::move(cache->Inventory));
}

void PlayerPrefsHelper::SaveOnlineOpponentInfoData(const std::vector<OpponentEntityForPlayerPrefs>& opponents) {
    keys::OnlineOpponentInfoData.Save(json::Write(WrappingClass{opponents}));
}

}  // namespace tollivar
