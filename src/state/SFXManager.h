#pragma once

#include "engine/Singleton.h"

namespace tollivar {

enum class SFXType {
    Tap,
    Close,
    CameraShutter,
    OpenLetter,
    Upgrade,
    TrashCan,
    OpenCard,
    Trash,
    Cheer,
    Wind,
    Boo,
    Countdown,
    Cheers_0,
    Cheers_1,
    SwitchVibrations,
    Tic,
    LoseMoney,
    MoneyIn,
    GetMoney,
    Boom,
};

// Every sound and every haptic pulse of the game, under the player's two switches.
class SFXManager : public Singleton<SFXManager> {
public:
    void PlayClip(SFXType type) const;
};

}  // namespace tollivar
