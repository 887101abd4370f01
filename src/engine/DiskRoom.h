#pragma once

#include <functional>

#include "engine/Lifetime.h"

namespace tollivar {

// The room on the disk that the game's caches hold only to be quicker. A write that matters, such as the save, that
// finds the disk full asks for it back before it gives up.
class DiskRoom {
public:
    // `giveBack` frees what it can and returns whether it freed anything. It is called until its lifetime ends.
    static void Lend(const Lifetime& lifetime, std::function<bool()> giveBack);
    // Whether any lender freed anything, and so whether the write is worth trying again.
    static bool GiveBack();
};

}  // namespace tollivar
