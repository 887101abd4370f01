#pragma once

namespace tollivar {

// A desktop has nothing to shake, so a pattern only goes to the journal.
class Haptics {
public:
    enum class Pattern { Selection, Success, Warning, Failure, LightImpact };

    static void Play(Pattern pattern);
};

}  // namespace tollivar
