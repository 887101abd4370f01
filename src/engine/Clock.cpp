/*
 * Keeps game time as a running sum of frame lengths and, given a start, derives the calendar from
 * it. Timed calls wait in a map ordered by due time until Advance reaches them.
 */
#include "engine/Clock.h"

#include <cmath>
#include <vector>

#include "engine/Step.h"

namespace tollivar {

QDateTime Clock::Now() {
    const auto& start = instance->start_;
    if (!start) return QDateTime::currentDateTime();
    return start->addMSecs(std::llround((instance->seconds_ + instance->secondsAway_) * 1000));
}

double Clock::HoursSince(const QDateTime& moment) {
    constexpr double kMillisecondsPerHour = 3'600'000;
    return static_cast<double>(moment.msecsTo(Now())) / kMillisecondsPerHour;
}

void Clock::After(double seconds, std::function<void()> call) {
    instance->calls_.emplace(instance->seconds_ + seconds, std::move(call));
}

void Clock::Advance(double seconds) {
    // Sixty steps of 1/60 may add up to slightly less than 1.
    constexpr double kRounding = 1e-6;  // sixty frames make a second
    seconds_ += seconds;

    // Due calls leave the map before any of them runs, so one added meanwhile, even with no delay,
    // waits for the next Advance.
    std::vector<std::function<void()>> due;
    while (!calls_.empty() && calls_.begin()->first <= seconds_ + kRounding) {
        due.push_back(std::move(calls_.extract(calls_.begin()).mapped()));
    }
    const Step step;
    for (const auto& call : due) call();
}

}  // namespace tollivar
