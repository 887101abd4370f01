#pragma once

#include <QDateTime>

#include "engine/Singleton.h"

namespace tollivar {

class Notifications;

// Schedules local notifications on the game's one channel.
// NOLINTNEXTLINE(bugprone-reserved-identifier): no implementation uses this name
class _Brinlo_NotificationManager : public Singleton<_Brinlo_NotificationManager> {
public:
    explicit _Brinlo_NotificationManager(Notifications& service) : service_(service) {}

    void Start();

    void SendNotification(const QString& mTitle, const QString& mBody, const QDateTime& mDateTime);
    // The delay is in seconds.
    void SendNotification(const QString& mTitle, const QString& mBody, int mDelayTime);
    void SendNotification_Android(const QString& mTitle, const QString& mBody, const QDateTime& mDateTime);
    // Cancels every notification that has not fired yet.
    void DeleteNotification();

    // Only iOS would need these.
    void AskAuth() {}
    void SendNotification_iOS(const QString& /*mTitle*/, const QString& /*mBody*/, const QDateTime& /*mDateTime*/) {}

private:
    Notifications& service_;
};

}  // namespace tollivar
