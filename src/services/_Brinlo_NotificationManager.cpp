/*
 * Sends local notifications through one channel, handing the work to the Notifications service it
 * was given by reference, which must outlive it. Start must run before a send, since it registers
 * the channel that scheduled notifications name. Both SendNotification forms end in
 * SendNotification_Android; the delay form first turns seconds into a time.
 */
#include "services/_Brinlo_NotificationManager.h"

#include "engine/Clock.h"
#include "platform/Notifications.h"

namespace tollivar {
namespace {

// Shared by Start and SendNotification_Android, because Android does not show a notification whose
// channel was never registered.
constexpr auto kChannelId = "channel_id";

}  // namespace

void _Brinlo_NotificationManager::Start() {
    service_.RegisterChannel(
        {kChannelId, "Default Channel", "Generic notifications", NotificationChannel::Importance::High});
}

void _Brinlo_NotificationManager::SendNotification(const QString& mTitle, const QString& mBody,
                                                   const QDateTime& mDateTime) {
    SendNotification_Android(mTitle, mBody, mDateTime);
}

void _Brinlo_NotificationManager::SendNotification(const QString& mTitle, const QString& mBody, int mDelayTime) {
    // A delay of 90 becomes the clock's present time plus 90 seconds.
    SendNotification(mTitle, mBody, Clock::Now().addSecs(mDelayTime));
}

void _Brinlo_NotificationManager::SendNotification_Android(const QString& mTitle, const QString& mBody,
                                                           const QDateTime& mDateTime) {
    service_.Schedule({kChannelId, mTitle, mBody, "icon_0", "icon_999", mDateTime});
}

void _Brinlo_NotificationManager::DeleteNotification() {
    service_.CancelAllScheduled();
}

}  // namespace tollivar
