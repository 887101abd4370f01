#pragma once

#include "engine/Game.h"
#include "ui/Screen.h"

// What many of the menu's buttons do.
namespace tollivar {

inline constexpr float kUnavailableAlpha = 0.35f;

inline void TapTo(const QString& scene) {
    Play(SFXType::Tap);
    Game::LoadScene(scene);
}

inline void SetUsable(const Button& button, bool isUsable) {
    button.SetAlpha(isUsable ? 1 : kUnavailableAlpha);
    button.SetInteractable(isUsable);
}

}  // namespace tollivar
