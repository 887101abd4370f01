#pragma once

#include <QDateTime>
#include <functional>
#include <map>
#include <optional>

#include "engine/Singleton.h"

namespace tollivar {

// Game time and the calendar. Time passes only through Advance, one frame at a time.
class Clock : public Singleton<Clock> {
public:
    // With a start the calendar follows game time; without one it is the device's.
    explicit Clock(std::optional<QDateTime> start = std::nullopt) : start_(std::move(start)) {}

    // The local date and time.
    static QDateTime Now();
    static double HoursSince(const QDateTime& moment);
    // Game time since the start of the run.
    static double Seconds() { return instance->seconds_; }

    // A timed call for long-lived services: it outlives scenes and is never made before the next frame.
    // Scenes use View::After instead.
    static void After(double seconds, std::function<void()> call);
    static void NextFrame(std::function<void()> call) { After(0, std::move(call)); }

    void Advance(double seconds);
    // Time spent in the background: the calendar goes on while game time stands still.
    void AdvanceCalendar(double seconds) { secondsAway_ += seconds; }

    // Scales the time that scenes get: 0 stops their tweens and timed calls. The services' time goes on.
    double timeScale = 1;

private:
    std::optional<QDateTime> start_;
    double seconds_ = 0;
    double secondsAway_ = 0;
    std::multimap<double, std::function<void()>> calls_;
};

}  // namespace tollivar
