#pragma once

#include "engine/Game.h"
#include "ui/Screen.h"

namespace tollivar {

// What a button does that only leads to another scene.
inline void TapTo(const QString& scene) {
    Play(SFXType::Tap);
    Game::LoadScene(scene);
}

}  // namespace tollivar
