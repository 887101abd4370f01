/*
 * Supplies the two rivals of an online match from other players' profiles. GetCompetitor answers
 * from the local cache while it is less than four hours old, and otherwise asks the cloud table,
 * stores the rows and reads them back. FirstTwo picks two different players, and CreateCompetitor
 * gives each a candidate, a level and a record drawn around those of the player's selected
 * candidate.
 */
#include "match/matching/OpponentSearch.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "services/AzureCosmosDBClient.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/PublicProfile.h"

namespace tollivar::OpponentSearch {
namespace {

using Profiles = std::vector<OpponentEntityForPlayerPrefs>;

constexpr double kCacheHours = 4;
constexpr int kLevelReach = 20;
constexpr int kRecordReach = 200;
constexpr int kCardLimit = 99;

// Draws a count between 0 and the player's own plus a random margin: with 50 wins and a margin of
// 120, the bound is 170. The own count is capped before the margin is added, so the sum cannot
// pass keys::kNoLimit.
float DrawRecord(int own) {
    const int beyond = Random::Range(0, kRecordReach);
    return static_cast<float>(Random::Range(0, std::min(own, keys::kNoLimit - beyond) + beyond));
}

void Cache(const std::vector<MemberEntity>& rows) {
    Profiles profiles;
    for (const MemberEntity& row : rows) profiles.push_back({row.UDID, row.Name, row.AgeTag, row.RegionTag});
    PlayerPrefsHelper::SaveOnlineOpponentInfoData(profiles);
    // Starts the four hours in which GetCompetitor leaves the cloud table alone.
    PlayerPrefsHelper::SaveOnlineOpponentInfoLoadDatetime(Clock::Now());
}

std::optional<Rivals> FirstTwo(const std::vector<int>& ids, const std::optional<Profiles>& profiles) {
    if (!profiles || profiles->empty() || ids.size() < Candidate::kRivalCount) return std::nullopt;
    // Whoever saved a profile more than once may hold several slots, and is still one rival.
    const OpponentEntityForPlayerPrefs& first = profiles->front();
    // UDIDs A, A, B give the rivals A and B. With a single profile the search starts at the end
    // and finds nobody.
    const auto second =
        std::find_if(profiles->begin() + 1, profiles->end(),
                     [&](const OpponentEntityForPlayerPrefs& other) { return other.UDID != first.UDID; });
    if (second == profiles->end()) return std::nullopt;
    return Rivals{CreateCompetitor(ids[0], first), CreateCompetitor(ids[1], *second)};
}

}  // namespace

void GetCompetitor(const std::vector<int>& UnselectedCandidateIDArray,
                   const std::function<void(const std::optional<Rivals>&)>& done) {
    const auto cached = PlayerPrefsHelper::LoadOnlineOpponentInfoData();
    // A fresh cache has the last word: if it holds too few players, the answer is none and no
    // query follows.
    if (cached && Clock::HoursSince(PlayerPrefsHelper::LoadOnlineOpponentInfoLoadDatetime()) < kCacheHours) {
        return done(FirstTwo(UnselectedCandidateIDArray, cached));
    }
    // Copies the ids and the callback, since the caller's references may be gone when the rows
    // arrive.
    const auto onRows = [ids = UnselectedCandidateIDArray, done](const auto& rows) {
        // A failed query leaves the cache and its time untouched, so the next search asks again.
        if (!rows) return done(std::nullopt);
        Cache(*rows);
        // Reading it back drops the player's own profile, mends the tags and shuffles.
        done(FirstTwo(ids, PlayerPrefsHelper::LoadOnlineOpponentInfoData()));
    };
    AzureCosmosDBClient::instance->GetMemberEntityList(PartitionKeyMinorType::TemporaryData, kProfileSlots, onRows);
}

MemberItem CreateCompetitor(int mSelectedCandidateID, const OpponentEntityForPlayerPrefs& profile) {
    const Candidate player = CandidateManager::GetSelectedCandidate();
    MemberItem member{.Name = AsNickname(profile.Name),
                      .AgeTag = profile.AgeTag,
                      .RegionTag = profile.RegionTag,
                      .SelectedCandidateID = mSelectedCandidateID,
                      .AmazingCardCount = kCardLimit};
    // Level 30 draws between 10 and 50 if the level limits allow it; near a limit the range is cut
    // off there.
    member.Level = Random::Range(std::max(player.level - kLevelReach, CandidateManager::Min_Levels),
                                 std::min(player.level + kLevelReach, CandidateManager::Max_Levels));
    member.Win = DrawRecord(player.onlinewin);
    member.Lose = DrawRecord(player.onlinelose);
    return member;
}

}  // namespace tollivar::OpponentSearch
