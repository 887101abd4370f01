#include "services/FirebaseInit.h"

#include "engine/Journal.h"

namespace tollivar {

void FirebaseInit::Start() {
    service_.LogLoginEvent();
    service_.TokenReceived.Subscribe(lifetime_, OnTokenReceived);
    service_.MessageReceived.Subscribe(lifetime_, OnMessageReceived);
}

// The token would let anyone message this device, so it stays out of the log.
void FirebaseInit::OnTokenReceived(const QString& /*token*/) {
    Log("Received Registration Token: ");
}

void FirebaseInit::OnMessageReceived(const PushMessage& message) {
    Log("Received a new message from: " + message.from);
}

}  // namespace tollivar
