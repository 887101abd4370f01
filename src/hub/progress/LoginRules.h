#pragma once

#include <array>
#include <optional>

// The daily reward and the five-day streak.
namespace tollivar {

// Whether the daily reward is on offer now. Asking uses the offer up, taken or not.
bool CheckDailyrewards();
int DrawDailyrewardsTickets();

inline constexpr int Day1RewardCount = 45;
inline constexpr int Day2RewardCount = 550;
inline constexpr int Day3RewardCount = 1250;
inline constexpr int Day4RewardCount = 3250;
inline constexpr int Day5RewardCount = 5199;  // only once there is no candidate left to unlock
inline constexpr std::array kStreakTickets{Day1RewardCount, Day2RewardCount, Day3RewardCount, Day4RewardCount,
                                           Day5RewardCount};
inline constexpr int kStreakDays = std::ssize(kStreakTickets);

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
