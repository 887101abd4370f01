#pragma once

#include <QString>

#include "engine/Lifetime.h"

namespace tollivar {

struct PushMessage {
    QString from;
};

// A push-messaging service, with its vendor's own analytics.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    virtual void LogLoginEvent() = 0;

    Event<const QString&> TokenReceived;
    Event<const PushMessage&> MessageReceived;
};

}  // namespace tollivar
