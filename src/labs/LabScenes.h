#pragma once

#include "engine/Game.h"

namespace tollivar {

// Nothing in the game leads to these: open one with --scene.
std::vector<SceneEntry> LabScenes();

}  // namespace tollivar
