/*
 * Turns each request into a line of text, through Journal::Record or Log, and keeps no state. No
 * timer is ever set, so cancelling has nothing to stop and just leaves an entry.
 */
#include "desktop/JournalServices.h"

#include "engine/Journal.h"

namespace tollivar {

void JournalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Log("Notification channel registered: " + channel.id);
}

void JournalNotifications::Schedule(const Notification& notification) {
    Journal::Record(Journal::Kind::Notification,
                    notification.fireTime.toString(Qt::ISODate) + ' ' + notification.title + " / " + notification.text);
}

void JournalNotifications::CancelAllScheduled() {
    Journal::Record(Journal::Kind::Notification, "cancel all");
}

void JournalPush::LogLoginEvent() {
    Log("Push analytics event: login");
}

}  // namespace tollivar
