/*
 * Decides from the saved data which badges are due, using one table of rules. CheckBadge walks the
 * table and awards what is met and not yet held, while ProgressTowards looks up a single badge to
 * report its count and goal. A rule is either a yes-or-no test or a count with a goal, and only
 * the second kind has progress to report. The small helpers above the table keep its rows short.
 */
#include "hub/progress/BadgeRules.h"

#include <algorithm>

#include "hub/progress/Collected.h"
#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

// Whether that answer has ever been chosen, with any candidate.
bool ChoseNormal(int question, int answer) {
    // The stored value is a tally, so one choice at any time is enough.
    return Prefs::LoadQuizAnalysis(question, answer) > 0;
}

bool ChoseEvent(int question, int answer) {
    return Prefs::LoadEventAnalysis(question, answer) > 0;
}

// True only when every listed badge is unlocked: Earned(37, 38, 39) fails if one is missing.
bool Earned(auto... badges) {
    return (Prefs::LoadBadgeUnlocked(badges) && ...);
}

bool Drew(auto... cards) {
    return (Prefs::LoadAmazingCardUnlocked(cards) && ...);
}

// Takes a plain function pointer, so a test cannot capture anything and needs a named function or
// a captureless lambda.
auto CandidatesWho(bool (*test)(const Candidate&)) {
    return std::ranges::count_if(CandidateManager::GetAllCandidate(), test);
}

// The win field counts offline matches only; online wins are kept in onlinewin.
bool WonOffline(const Candidate& one) {
    return one.win >= 1;
}

// Both modes add up, but only within one candidate: 60 offline and 40 online wins qualify, while
// 50 each with two candidates do not.
bool WonAHundred(const Candidate& one) {
    return one.win + one.onlinewin >= 100;
}

bool HasRun(const Candidate& one) {
    // The largest of the four tallies is at least 1 as soon as one match of either mode has been
    // won or lost.
    return std::max({one.win, one.lose, one.onlinewin, one.onlinelose}) >= 1;
}

// A rule sets either holds or count. Both are plain function pointers, which lets the whole table
// be constexpr, and they read the save anew each time they are called.
struct BadgeRule {
    int badge;
    bool (*holds)() = nullptr;
    // In its place, for a badge whose hint tells how far the player is.
    int (*count)() = nullptr;
    // Used only together with count.
    int goal = 0;

    // count takes precedence when set. A rule with neither pointer would call through null here.
    bool IsMet() const { return count ? count() >= goal : holds(); }
};

// Tested in this order, so a rule sees what the rules above it have just awarded.
constexpr BadgeRule kRules[] = {
    {.badge = 0, .count = Prefs::LoadPlayForLoveCount, .goal = 500},
    {3, [] { return ChoseEvent(50, 0); }},
    {4, [] { return CandidatesWho(WonOffline) >= 5; }},
    {6, [] { return ChoseNormal(59, 2); }},
    {9, [] { return Prefs::LoadStreakCount() >= 3; }},
    {10, [] { return Prefs::LoadPlayTimes() >= 101; }},
    {11, [] { return ChoseNormal(147, 0); }},
    {12, [] { return HasRun(CandidateManager::GetCandidate(4)); }},
    {13, [] { return true; }},
    {14, [] { return Prefs::LoadTakePhotosAndShareCount() >= 50; }},
    {15, [] { return ChoseEvent(96, 0); }},
    {17, [] { return Prefs::LoadTakePhotosAndShareCount() >= 1; }},
    {18, [] { return Prefs::LoadLossCount() >= 5; }},
    {19, [] { return CandidatesWho(WonAHundred) >= 1; }},
    {20, [] { return ChoseEvent(97, 1) && ChoseNormal(106, 2); }},
    {21, [] { return ChoseNormal(199, 0); }},
    {22, [] { return ChoseEvent(31, 1); }},
    {25, [] { return ChoseEvent(100, 0); }},
    {27, [] { return ChoseNormal(55, 1); }},
    {28, [] { return GetBadgeUnlockedCount() >= 60; }},
    {31, [] { return ChoseNormal(53, 1); }},
    {32, [] { return ChoseNormal(300, 0); }},
    {33, [] { return ChoseNormal(79, 0); }},
    {.badge = 36, .count = GetOnlineMatchCount, .goal = 100},
    {37, [] { return ChoseNormal(303, 1); }},
    {38, [] { return ChoseNormal(305, 1); }},
    {39, [] { return ChoseNormal(306, 1); }},
    {40, [] { return ChoseNormal(307, 1); }},
    {42, [] { return Earned(37, 38, 39); }},
    {43, [] { return ChoseNormal(117, 1) && ChoseNormal(318, 0); }},
    {.badge = 44, .count = Prefs::LoadWatchRewardedADsCount, .goal = 100},
    {45, [] { return Earned(66, 13); }},
    {46, [] { return Prefs::LoadBadgeShareCount() >= 10; }},
    {47, [] { return ChoseNormal(138, 0); }},
    {48, [] { return ChoseNormal(134, 1) && ChoseNormal(11, 1) && ChoseEvent(103, 1); }},
    {49, [] { return ChoseNormal(207, 0) && ChoseNormal(250, 1) && ChoseNormal(22, 1); }},
    {50, [] { return !CandidateManager::GetCandidate(9).isLock; }},
    {51, [] { return ChoseNormal(76, 2) && ChoseNormal(342, 1); }},
    {52, [] { return ChoseNormal(345, 1) && ChoseEvent(129, 2); }},
    {53, [] { return ChoseNormal(394, 0) || ChoseNormal(394, 1) || ChoseNormal(394, 2); }},
    {54, [] { return ChoseEvent(135, 1); }},
    {55, [] { return ChoseNormal(254, 1); }},
    {56, [] { return ChoseNormal(322, 1) || ChoseNormal(322, 2); }},
    {.badge = 57, .count = Prefs::LoadGetAmazingCard79Count, .goal = 3},
    {.badge = 58, .count = Prefs::LoadGetAmazingCard78Count, .goal = 5},
    {59, [] { return ChoseNormal(554, 1) || ChoseNormal(554, 2); }},
    {.badge = 60, .count = Prefs::LoadNightCatsDaysCount, .goal = 7},
    {61, [] { return ChoseEvent(166, 0); }},
    {62, [] { return ChoseNormal(647, 0); }},
    {63, [] { return ChoseNormal(654, 0); }},
    {64, [] { return ChoseNormal(650, 2); }},
    {65, [] { return ChoseNormal(655, 0); }},
    {.badge = 66, .count = Prefs::LoadWatchRewardedADsCount, .goal = 500},
    {67, [] { return ChoseEvent(176, 0); }},
    {72, [] { return Drew(78, 79, 108); }},
};

}  // namespace

// Makes a single pass. Badges already held are skipped before their rule runs, so calling this
// again awards nothing twice. Badge 42 shows why the order matters: it needs 37, 38 and 39, which
// stand above it and can be awarded earlier in the same pass.
void CheckBadge() {
    for (const BadgeRule& rule : kRules) {
        if (!Prefs::LoadBadgeUnlocked(rule.badge) && rule.IsMet()) AwardBadge(rule.badge);
    }
}

// Badge 36 returns the online match count with a goal of 100. Badge 42 has a rule but no count,
// and a badge outside the table has no rule, so both return nothing. The count is not capped and
// may exceed the goal.
std::optional<BadgeProgress> ProgressTowards(int badge) {
    const auto* rule = std::ranges::find(kRules, badge, &BadgeRule::badge);
    if (rule == std::end(kRules) || !rule->count) return std::nullopt;
    return BadgeProgress{rule->count(), rule->goal};
}

}  // namespace tollivar
