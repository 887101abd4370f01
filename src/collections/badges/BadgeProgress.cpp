/*
 * Builds a badge's hint from its catalogue tips and, for the badges listed in a small table, a
 * line with the current count and the goal.
 */
#include "collections/badges/BadgeProgress.h"

#include "collections/badges/BadgeCatalogue.h"
#include "hub/progress/Collected.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

struct Progress {
    int badge;
    // A function and not a value, so the count is read when the hint is asked for.
    int (*count)();
    int goal;
};

constexpr std::array<Progress, 7> kProgress{{
    {0, PlayerPrefsHelper::LoadPlayForLoveCount, 500},
    {36, GetOnlineMatchCount, 100},
    {44, PlayerPrefsHelper::LoadWatchRewardedADsCount, 100},
    {57, PlayerPrefsHelper::LoadGetAmazingCard79Count, 3},
    {58, PlayerPrefsHelper::LoadGetAmazingCard78Count, 5},
    {60, PlayerPrefsHelper::LoadNightCatsDaysCount, 7},
    {66, PlayerPrefsHelper::LoadWatchRewardedADsCount, 500},
}};

}  // namespace

QString BadgeHint(int id) {
    // The id indexes the catalogue directly and must be within it.
    const QString& tips = BadgeCatalogue()[id].Tips;
    const auto progress = std::ranges::find(kProgress, id, &Progress::badge);
    // With 12 online matches, badge 36 ends in 12/100.
    if (progress == kProgress.end()) return tips;
    return tips + QString("\n目前累積:%1/%2").arg(progress->count()).arg(progress->goal);
}

}  // namespace tollivar
