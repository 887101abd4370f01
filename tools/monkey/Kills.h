#pragma once

#include "monkey/Setting.h"

namespace tollivar {

// The child's side: plays in the folder and writes one byte to standard output before each action.
void PlayUntilKilled(const Setting& setting, const QString& folder);

// Starts this program as that child so many times and kills it at some moment of its play. Throws a Fault unless the
// save then opens and is one that the same play, undisturbed, leaves at the end of a step of the very action that was
// cut short. Gives the number of kills that fell in an action that saves.
int KillWhilePlaying(const Setting& setting, int kills);

}  // namespace tollivar
