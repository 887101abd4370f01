#pragma once

#include <vector>

#include "engine/Game.h"

namespace tollivar {

// What the save must hold before a scene can be opened directly.
enum class Needs { Nothing, Candidate, Match };

struct ListedScene {
    SceneEntry entry;
    Needs needs = Needs::Nothing;
};

std::vector<ListedScene> SceneList();

}  // namespace tollivar
