#pragma once

#include <deque>
#include <functional>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

// The one sender of pending cheer points. Sends take turns, so the same points are never in flight twice, and what the
// server has taken is stored whether or not the scene that asked is still there.
class PendingCheer : public Singleton<PendingCheer> {
public:
    enum class WhenEmpty { Skip, SendZero };

    // Sends what is pending for the candidate when this send's turn comes. `done` runs once the save is up to date,
    // whatever the outcome, and at once when there is nothing to wait for; a scene must guard it with its lifetime.
    void Send(int candidate, WhenEmpty whenEmpty, std::function<void()> done = {});

private:
    struct Turn {
        int candidate;
        WhenEmpty whenEmpty;
        std::function<void()> done;
    };

    void BeginTurn();
    void EndTurn();

    std::deque<Turn> turns_;  // the first is in flight
    Lifetime lifetime_;
};

}  // namespace tollivar
