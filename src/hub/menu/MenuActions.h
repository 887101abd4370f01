#pragma once

#include "ui/TapTo.h"

// What many of the menu's buttons do.
namespace tollivar {

inline void SetUsable(const Button& button, bool isUsable) {
    constexpr float kUnusableAlpha = 0.35f;
    SetBusy(button, !isUsable, kUnusableAlpha);
}

}  // namespace tollivar
