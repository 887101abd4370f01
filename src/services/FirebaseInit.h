#pragma once

#include "engine/Singleton.h"
#include "platform/PushMessaging.h"

namespace tollivar {

// Starts push messaging. Tokens and messages are only noted in the log.
class FirebaseInit : public Singleton<FirebaseInit> {
public:
    explicit FirebaseInit(PushMessaging& service) : service_(service) {}

    void Start();

private:
    static void OnTokenReceived(const QString& token);
    static void OnMessageReceived(const PushMessage& message);

    PushMessaging& service_;
    Lifetime lifetime_;
};

}  // namespace tollivar
