/*
 * Records whether a Game Center sign-in succeeded and, on success, logs a summary of the local
 * user.
 */
#include "services/AppleGC.h"

#include "engine/Journal.h"

namespace tollivar {

void AppleGC::HandleAuthenticated(bool success) {
    const auto asText = [](bool flag) { return QString(flag ? "True" : "False"); };
    GameCenterState = success;
    Log("*** HandleAuthenticated: success = " + asText(success));
    if (!success) return;
    // One call fills all three places together, so a user name containing "%2" stays as it is.
    userInfo = QString("Username: %1\nUser ID: %2\nIsUnderage: %3")
                   .arg(localUser.userName, localUser.id, asText(localUser.underage));
    Log(userInfo);
}

}  // namespace tollivar
