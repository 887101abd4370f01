#pragma once

#include "engine/Lifetime.h"

namespace tollivar {

// One indivisible piece of the game's work: a handler, a frame, a scene's set-up, a reply. Everything saved while a
// Step exists reaches the disk together. Steps nest; only the outermost counts.
class Step {
public:
    Step() { ++depth_; }
    ~Step() {
        if (--depth_ == 0) Ended.Raise();
    }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    static bool IsOpen() { return depth_ > 0; }

    static inline Event<> Ended;

private:
    static inline int depth_ = 0;
};

}  // namespace tollivar
