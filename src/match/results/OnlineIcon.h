#pragma once

#include "engine/Widget.h"

namespace tollivar {

// The badge of an online match pulses without end; any other match has none.
inline void ShowOnlineIcon(const Widget& icon, bool isOnline) {
    icon.SetShown(isOnline);
    if (isOnline) icon.ScaleTo(1.05f, 1.2f).Eased(Ease::Linear).Loops(kForever, Loop::Yoyo);
}

}  // namespace tollivar
