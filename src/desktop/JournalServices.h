#pragma once

#include "platform/Notifications.h"
#include "platform/PushMessaging.h"

namespace tollivar {

// A desktop has no reminders and no push. What the game asks of them goes to the journal.

class JournalNotifications : public Notifications {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const Notification& notification) override;
    void CancelAllScheduled() override;
};

class JournalPush : public PushMessaging {
public:
    void LogLoginEvent() override;
};

}  // namespace tollivar
