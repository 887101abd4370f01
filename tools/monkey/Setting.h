#pragma once

#include <QString>
#include <cstdint>

#include "app/Options.h"

namespace tollivar {

// Where a play begins. Any twelve seeds in a row give every mix of save, network and season.
struct Setting {
    enum class Progress { Fresh, MidGame, LateGame };

    explicit Setting(std::uint64_t seed);

    // As "seed 7 (mid-game, online, cheer period)".
    QString Name() const;
    Options OptionsIn(const QString& folder) const;
    // Puts the progress into the running game's save, in one step.
    void FillSave() const;

    std::uint64_t seed;
    Progress progress;
    bool isOffline;
    bool isCheerPeriod;
};

}  // namespace tollivar
