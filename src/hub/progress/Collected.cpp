/*
 * Counts what the player has collected, always straight from the save, for the badge rules, the
 * challenges and the number of pending tips. Most counts go through CountIds or CountAtLevel, so
 * nothing is cached and each call walks all ids or candidates again.
 */
#include "hub/progress/Collected.h"

#include <algorithm>

#include "match/rules/AmazingCardManager.h"
#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

// Ids run from 0 to total - 1. The test is a function pointer, so a loader can be passed as it is.
int CountIds(int total, bool (*counts)(int id)) {
    int count = 0;
    for (int id = 0; id < total; ++id) count += counts(id) ? 1 : 0;
    return count;
}

int CountAtLevel(int level) {
    // Counts levels at or above the limit: 60, 75 and 59 give 2 for a limit of 60.
    return static_cast<int>(std::ranges::count_if(CandidateManager::GetAllCandidate(),
                                                  [level](const Candidate& one) { return one.level >= level; }));
}

}  // namespace

int GetBadgeUnlockedCount() {
    return CountIds(kBadgeCount, Prefs::LoadBadgeUnlocked);
}

int GetAmazingCardUnlockedCount() {
    return CountIds(AmazingCardManager::AmazingCardCount, Prefs::LoadAmazingCardUnlocked);
}

int GetUnlockBadgeCount() {
    // Covers ids 0 to 99 whatever kBadgeCount is, unlike GetBadgeUnlockedCount.
    constexpr int kBadgeIdsReserved = 100;
    return CountIds(kBadgeIdsReserved, Prefs::LoadBadgeUnlocked);
}

int LoadBadgeTipsCount() {
    // A tip flag counts only once its badge is unlocked.
    return CountIds(kBadgeCount, [](int id) { return Prefs::LoadBadgeUnlocked(id) && Prefs::LoadNeedTipsBadge(id); });
}

int LoadAmazingCardTipsCount() {
    return CountIds(AmazingCardManager::AmazingCardCount,
                    [](int id) { return Prefs::LoadAmazingCardUnlocked(id) && Prefs::LoadNeedTipsAmazingCard(id); });
}

int LoadTotalTipsCount() {
    int total = LoadBadgeTipsCount() + LoadAmazingCardTipsCount();
    // Adds the tips of each quiz kind to those of badges and cards.
    for (const QuizKind kind : kQuizKinds) total += Prefs::LoadTipsCount(kind, QuizLibrary::Total(kind));
    return total;
}

int GetOnlineMatchCount() {
    int total = 0;
    // Wins and losses both count as matches played; offline results are left out.
    for (const Candidate& one : CandidateManager::GetAllCandidate()) total += one.onlinewin + one.onlinelose;
    return total;
}

int GetCharacterSixtyLevelCount() {
    return CountAtLevel(60);
}

int GetCharacterNinetyNineLevelCount() {
    return CountAtLevel(CandidateManager::Max_Levels);
}

}  // namespace tollivar
