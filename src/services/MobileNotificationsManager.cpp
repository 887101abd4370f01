/*
 * Schedules three reminders when the game is paused and deletes them when it resumes. Each takes a
 * random title with its matching body and puts the selected candidate's name into both.
 */
#include "services/MobileNotificationsManager.h"

#include <array>

#include "engine/Clock.h"
#include "engine/Random.h"
#include "services/_Brinlo_NotificationManager.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

// Title i goes with body i; "{0}" stands for the player's candidate.
constexpr std::array StrTitleArray{
    "問題更新嚕!",   "董ㄟ很久沒來了內", "媽媽站在你後面", "痾便也能當選總統信不信",
    "{0}要我跟你講", "{0}吵著要當總統",  "總統府在等你內",
};
constexpr std::array StrContentArray{
    "我又出了一些超ㄎㄧㄤ的題目",
    "你家總統在想你了",
    "她說沒有收集完Tollivar的題目，今天不能睡覺",
    "不信快去廁所打開Tollivar",
    "沒有100勝他晚上要去夢裡找你",
    "3分鐘就能當上總統",
    "選得上，地精喔！",
};
constexpr qint64 kSecondsPerDay = 24 * 60 * 60;

// The number indexes both arrays, so they must keep the same length and order.
int DrawReminder() {
    return Random::Range(0, static_cast<int>(StrTitleArray.size()));
}

void ScheduleReminders() {
    const int candidateId = PlayerPrefsHelper::LoadSelectedCandidateID();
    // Without a valid selected candidate there is no name to fill in, so nothing is scheduled.
    if (candidateId < 0 || candidateId >= std::ssize(CandidateManager::StrCandidateNameArray)) return;

    const QString& name = CandidateManager::StrCandidateNameArray[candidateId];
    // The time is taken once, so all three count from the same moment: 24, 72 and 168 hours later.
    const auto schedule = [&name, now = Clock::Now()](int reminder, int days) {
        _Brinlo_NotificationManager::instance->SendNotification(QString(StrTitleArray[reminder]).replace("{0}", name),
                                                                QString(StrContentArray[reminder]).replace("{0}", name),
                                                                now.addSecs(days * kSecondsPerDay));
    };
    // The one-day reminder is drawn first but scheduled last. The draws are independent, so two
    // reminders can carry the same text.
    const int tomorrows = DrawReminder();
    schedule(DrawReminder(), 3);
    schedule(DrawReminder(), 7);
    schedule(tomorrows, 1);
}

}  // namespace

void MobileNotificationsManager::OnApplicationPause(bool isPaused) const {
    if (!MobileNotificationsIsEnable) return;
    isPaused ? ScheduleReminders() : _Brinlo_NotificationManager::instance->DeleteNotification();
}

}  // namespace tollivar
