#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>

#include "engine/Singleton.h"

namespace tollivar {

// Says when cheer points and the cheer bonus exist: during the first period, and for good once the next has begun.
class CheerManager : public Singleton<CheerManager> {
public:
    const QDateTime cheerStartTime{QDate(2023, 12, 1), QTime(0, 0, 0)};
    const QDateTime cheerEndTime{QDate(2024, 2, 15), QTime(23, 59, 59)};
    const QDateTime nextCheerTime{QDate(2027, 12, 1), QTime(0, 0, 0)};

    bool IsCheer() const;
    // The time left, as "3天4小時5分".
    QString GetNextCheerTime() const;
    QString GetCloseCheerTime() const;
    // Negative once the first period is over.
    std::chrono::milliseconds GetCloseCheerTime_TimeDiff() const;
    void TestCall() const {}

    // The cheer screen's ad offer has opened by itself in this run.
    bool IsTipsRootingForLove = false;
};

}  // namespace tollivar
