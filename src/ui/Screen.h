#pragma once

// What nearly every screen's code needs.

#include "engine/View.h"
#include "platform/Analytics.h"
#include "state/SFXManager.h"
#include "ui/Motions.h"

namespace tollivar {

inline void Play(SFXType sound) {
    SFXManager::instance->PlayClip(sound);
}

// A picture of a candidate. The kinds are those of the "Candidate/" sprites: "portrait", "icon", "win"…
inline QString CandidateSprite(const char* kind, int id) {
    return QString("Candidate/%1_%2").arg(kind).arg(id);
}

}  // namespace tollivar
