/*
 * Steps the clock in sixtieths of a second, rounded to whole frames, and sorts the drained journal
 * by kind, so that taking one kind loses none of the others.
 */
#include "support/World.h"

#include <cmath>
#include <utility>

namespace tollivar {

// The folder is declared before the device, so its path exists by now.
World::World(const QString& now, std::uint64_t seed)
    : clock(QDateTime::fromString(now, Qt::ISODate)), random(seed), device({.cacheFolder = folder.filePath("cache")}) {}

void World::Wait(double seconds) {
    constexpr double kFramesPerSecond = 60;
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) {
        clock.Advance(1 / kFramesPerSecond);
    }
}

QStringList World::Take(Journal::Kind kind) {
    for (const Journal::Entry& entry : journal.Take()) untaken_[entry.kind] << entry.text;
    return std::exchange(untaken_[kind], {});
}

}  // namespace tollivar
