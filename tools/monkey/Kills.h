#pragma once

#include "monkey/Setting.h"

namespace tollivar {

// The child's side: plays in the folder, writes one byte to standard output after each step, and has the kernel send
// it SIGKILL so many microseconds after the given step began to commit. Step 0 is the start of the game.
void PlayUntilKilled(const Setting& setting, const QString& folder, int step, int microseconds);

// Runs this program as that child so many times. Throws a Fault unless the save then opens and is what the same play,
// undisturbed, leaves after the last step that the child finished or after the next. Gives the number of kills that
// cut short a step that saves.
int KillWhilePlaying(const Setting& setting, int kills);

}  // namespace tollivar
