/*
 * Keeps a list of callbacks that free disk space, each tied to a lifetime, and runs the living
 * ones on request.
 */
#include "engine/DiskRoom.h"

#include <vector>

namespace tollivar {
namespace {

struct Lender {
    std::weak_ptr<void> alive;
    std::function<bool()> giveBack;
};

std::vector<Lender>& Lenders() {
    static std::vector<Lender> lenders;
    return lenders;
}

}  // namespace

void DiskRoom::Lend(const Lifetime& lifetime, std::function<bool()> giveBack) {
    std::erase_if(Lenders(), [](const Lender& lender) { return lender.alive.expired(); });
    Lenders().push_back({lifetime.Watch(), std::move(giveBack)});
}

bool DiskRoom::GiveBack() {
    bool hasFreed = false;
    // Walks a copy, since a callback that lends in turn would change the list under the loop.
    for (const Lender& lender : std::vector(Lenders())) {
        if (!lender.alive.expired() && lender.giveBack()) hasFreed = true;
    }
    return hasFreed;
}

}  // namespace tollivar
