#pragma once

// What nearly every screen's code needs.

#include "engine/Game.h"
#include "platform/Analytics.h"
#include "state/SFXManager.h"
#include "ui/Motions.h"

namespace tollivar {

inline void Play(SFXType sound) {
    SFXManager::instance->PlayClip(sound);
}

// What a button does that only leads to another scene, or out of the game.
void TapTo(const QString& scene);
void TapToLink(const QString& url);

// A picture of a candidate. The kinds are those of the "Candidate/" sprites: "portrait", "icon", "win"…
inline QString CandidateSprite(const char* kind, int id) {
    return QString("Candidate/%1_%2").arg(kind).arg(id);
}

// A candidate's icon and name in a ranking, which keeps one who is still locked a secret.
void ShowRankedCandidate(int id, const Image& icon, const Text& name);

}  // namespace tollivar
