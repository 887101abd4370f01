#pragma once

#include <array>
#include <optional>

// The daily reward and the five-day streak.
namespace tollivar {

// Whether the daily reward is on offer now. Asking uses the offer up, taken or not.
bool CheckDailyrewards();
int DrawDailyrewardsTickets();

inline constexpr int kStreakDays = 5;
// The last day pays its tickets only once it has no candidate left to unlock.
inline constexpr std::array<int, kStreakDays> kStreakTickets{45, 550, 1250, 3250, 5199};

// Whether the next day of the streak can be claimed now. Asking ends a streak that has lapsed.
bool CheckFiveDayrewardsAuto();
// The days to show as claimed. A finished streak starts again.
int OpenStreak();
// Who the last day would unlock.
std::optional<int> NextStreakCandidate();

struct StreakWait {
    int hours = 0;
    int minutes = 0;  // 60 down to 1

    bool operator==(const StreakWait&) const = default;
};
StreakWait TimeToNextClaim();

struct StreakPrize {
    int day = 0;  // from 1
    int tickets = 0;
    std::optional<int> candidate;
};
// Stores the claim and its prize together. Gives none when it is too early.
std::optional<StreakPrize> ClaimStreakDay();

}  // namespace tollivar
