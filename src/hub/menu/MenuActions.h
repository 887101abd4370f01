#pragma once

#include "engine/Game.h"
#include "ui/Screen.h"

// What many of the menu's buttons do.
namespace tollivar {

inline void TapTo(const QString& scene) {
    Play(SFXType::Tap);
    Game::LoadScene(scene);
}

inline void SetUsable(const Button& button, bool isUsable) {
    constexpr float kUnusableAlpha = 0.35f;
    SetBusy(button, !isUsable, kUnusableAlpha);
}

}  // namespace tollivar
