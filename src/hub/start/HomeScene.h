#pragma once

#include "state/PlayerPrefsHelper.h"

namespace tollivar {

// The menu needs a candidate, and a fresh device has none yet.
inline QString HomeScene() {
    return PlayerPrefsHelper::LoadSelectedCandidateID() < 0 ? "FirstChoice" : "Menu";
}

}  // namespace tollivar
