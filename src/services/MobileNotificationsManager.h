#pragma once

#include "engine/Singleton.h"

namespace tollivar {

// Invites a player who has left back after one, three and seven days.
class MobileNotificationsManager : public Singleton<MobileNotificationsManager> {
public:
    explicit MobileNotificationsManager(bool isEnabled = true) : MobileNotificationsIsEnable(isEnabled) {}

    void OnApplicationPause(bool isPaused) const;

    const bool MobileNotificationsIsEnable;
};

}  // namespace tollivar
