#pragma once

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "engine/Random.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"
#include "state/CheerManager.h"
#include "state/QuizLibrary.h"
#include "state/SFXManager.h"
#include "support/Printers.h"

namespace tollivar {

// The game without a window: a stepped clock, a seed, a journal, a save in memory and the state's services.
class World {
public:
    // The default date is outside the cheer period.
    explicit World(const QString& now = "2026-06-01T12:00:00", std::uint64_t seed = 1);

    // Passes game time frame by frame.
    void Wait(double seconds);
    // The journal's texts of one kind since they were last taken; other kinds stay for later.
    QStringList Take(Journal::Kind kind);

    QTemporaryDir folder;
    Journal journal;
    Clock clock;
    Random random;
    PreferenceStore store;
    Device device;
    QuizLibrary quizzes;
    CheerManager cheer;
    SFXManager sfx;

private:
    std::map<Journal::Kind, QStringList> untaken_;
};

}  // namespace tollivar
