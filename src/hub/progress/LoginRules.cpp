/*
 * Decides when the daily reward and the five-day streak pay out, and books what the streak pays.
 * Both are worked out from times and counters in PlayerPrefsHelper, so no state is kept here.
 * CheckFiveDayrewardsAuto belongs before ClaimStreakDay: it alone looks at the 48-hour limit,
 * while the claim insists only on the 24 hours.
 */
#include "hub/progress/LoginRules.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Step.h"
#include "platform/Analytics.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

constexpr int kMatchesBeforeDailyReward = 2;
constexpr int kDailyRewardHours = 12;
constexpr int kHoursBetweenClaims = 24;
constexpr int kHoursUntilStreakLapses = 48;
constexpr int kFirstStreakCandidate = 9;

double HoursSinceClaim() {
    return Clock::HoursSince(Prefs::LoadFiveDayRewardLastDatetime());
}

void UnlockHiddenCandidateByGetFiveDayrewards(int id) {
    const int index = id - kFirstStreakCandidate;
    CandidateManager::UnlockCandidate(id);
    Prefs::SaveFiveDayRewardIsUnlockHiddenCharacter(true, index);
    Analytics::DesignEvent(QString("FiveDayrewards:UnlockFiveDayrewardsCandidate:%1").arg(index));
}

}  // namespace

// Below two plays the time is rewritten at every call, so the twelve hours run from the last of
// those calls. After that it moves only when the reward is due.
bool CheckDailyrewards() {
    const bool isNewPlayer = Prefs::LoadPlayTimes() < kMatchesBeforeDailyReward;
    const bool isDue = Clock::HoursSince(Prefs::LoadDailyrewardsDatetime()) >= kDailyRewardHours;
    if (isNewPlayer || isDue) Prefs::SaveDailyrewardsDatetime(Clock::Now());
    return isDue && !isNewPlayer;
}

int DrawDailyrewardsTickets() {
    constexpr int kFewest = 350;
    constexpr int kMost = 649;
    return Random::Range(kFewest, kMost + 1);
}

bool CheckFiveDayrewardsAuto() {
    const double hours = HoursSinceClaim();
    // Exactly 48 hours still keep the streak. At 50 the count goes back to 0 and the answer is
    // still true, because day 1 is then open.
    if (hours > kHoursUntilStreakLapses) Prefs::SaveFiveDayRewardContinuousDays(0);
    return hours >= kHoursBetweenClaims;
}

int OpenStreak() {
    const int days = Prefs::LoadFiveDayRewardContinuousDays();
    // The fifth claim stores 5, which fails this test, so the claim after it is day 1 again.
    if (days >= 0 && days < kStreakDays) return days;
    Prefs::SaveFiveDayRewardContinuousDays(0);
    return 0;
}

std::optional<int> NextStreakCandidate() {
    constexpr int kLast = Prefs::FiveDayRewardHiddenCharacterCount - 1;
    if (Prefs::LoadFiveDayRewardIsUnlockHiddenCharacter(kLast)) return std::nullopt;
    // The last flag is known to be clear here, so the loop stops there at the latest. With only
    // flag 0 set it gives id 10.
    int index = 0;
    while (Prefs::LoadFiveDayRewardIsUnlockHiddenCharacter(index)) ++index;
    return kFirstStreakCandidate + index;
}

StreakWait TimeToNextClaim() {
    constexpr int kHour = 60;
    // Rounded down, so that the wait also adds up when the clock has been set back.
    const double minutes =
        std::floor(static_cast<double>(Prefs::LoadFiveDayRewardLastDatetime().secsTo(Clock::Now())) / 60);
    // 90 minutes after a claim this is 1 with 30 minutes over, so the wait is 22 hours and 30
    // minutes.
    const double hours = std::floor(minutes / kHour);
    return {.hours = kHoursBetweenClaims - 1 - static_cast<int>(hours),
            .minutes = kHour - static_cast<int>(minutes - hours * kHour)};
}

std::optional<StreakPrize> ClaimStreakDay() {
    if (HoursSinceClaim() < kHoursBetweenClaims) return std::nullopt;
    const Step step;
    StreakPrize prize;
    prize.day = OpenStreak() + 1;
    Analytics::DesignEvent(QString("FiveDayrewards:Day%1").arg(prize.day));
    Prefs::SaveFiveDayRewardContinuousDays(prize.day);
    Prefs::SaveFiveDayRewardLastDatetime(Clock::Now());

    if (prize.day == kStreakDays) prize.candidate = NextStreakCandidate();
    if (prize.candidate) {
        UnlockHiddenCandidateByGetFiveDayrewards(*prize.candidate);
    } else {
        prize.tickets = kStreakTickets[prize.day - 1];
        Prefs::AddTicket(prize.tickets);
    }
    return prize;
}

}  // namespace tollivar
