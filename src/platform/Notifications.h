/*
 * Holds the plain data of local notifications and their channels, and the abstract interface that
 * takes them.
 */
#pragma once

#include <QDateTime>
#include <QString>

namespace tollivar {

struct NotificationChannel {
    enum class Importance { Low, Default, High };

    QString id;
    QString name;
    QString description;
    Importance importance = Importance::Default;
};

struct Notification {
    QString channelId;
    QString title;
    QString text;
    QString smallIcon;
    QString largeIcon;
    // Invalid until it is set, as a default QDateTime is.
    QDateTime fireTime;
};

// The device's local notifications. Nothing is reported back.
class Notifications {
public:
    // Virtual, so that an implementation can be deleted through this interface.
    virtual ~Notifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAllScheduled() = 0;
};

}  // namespace tollivar
