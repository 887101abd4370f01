/*
 * Brings stored state up to date when the menu is visited and answers small questions about what
 * it shows.
 */
#include "hub/progress/MenuRules.h"

#include "engine/Clock.h"
#include "platform/Device.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

void RepairCandidatesAfterUpdate() {
    if (PlayerPrefsHelper::LoadVersion() == Device::AppVersion()) return;
    for (const Candidate& candidate : CandidateManager::GetAllCandidate()) {
        CandidateManager::CheckCandidateValueIsNormal(candidate);
    }
    // Saved last, so that a repair cut short is run again at the next visit.
    PlayerPrefsHelper::SaveVersion(Device::AppVersion());
}

void RefreshEnergy() {
    constexpr int kRefillHours = 4;
    constexpr int kFullJar = 3;
    if (Clock::HoursSince(PlayerPrefsHelper::LoadEnergyJarPreDatetime()) < kRefillHours) return;
    PlayerPrefsHelper::SaveEnergyJarPreDatetime(Clock::Now());
    // The jar is set to three, not raised by three, however many hours have passed.
    PlayerPrefsHelper::SaveEnergyJarRemainingTimes(kFullJar);
}

void ChallengeInfinitePower(int hours) {
    constexpr int kMinutesPerHour = 60;
    PlayerPrefsHelper::SaveInfinitePowerStartTime(Clock::Now());
    PlayerPrefsHelper::SaveInfinitePowerTimeRemaining(hours * kMinutesPerHour);
}

bool CanContinue(const Candidate& candidate) {
    return candidate.isGameStart && !candidate.isOnline && candidate.IsInRace();
}

bool SnowsOnMenu(QDate date) {
    // The season crosses the new year, so either end is enough: 31 December passes the first test,
    // 3 January the second.
    return date >= QDate(date.year(), 12, 20) || date <= QDate(date.year(), 1, 5);
}

}  // namespace tollivar
