/*
 * Raises a displayed percentage towards a random target, fast while far away and in slowing timed
 * steps over the last three points.
 */
#include "match/rules/Turnout.h"

#include <algorithm>

#include "engine/Random.h"

namespace tollivar {
namespace {

struct Pace {
    double withinGap;
    double everySeconds;
    float step;
};
constexpr Pace kLastStretch[] = {{0.15, 0.1, 0.01f}, {1.5, 0.05, 0.25f}, {3, 0.01, 0.5f}};
constexpr float kStepPerFrame = 0.83f;

}  // namespace

Turnout Turnout::Draw() {
    return Turnout(Random::Range(45.0f, 70.0f));
}

void Turnout::Advance(float seconds) {
    if (IsDone()) return;
    const double gap = TargetVoteRate - CurrentVoteRate;
    // The first matching row wins, so the rows must stand narrowest first: a gap of 2 passes over
    // 0.15 and 1.5 and gets +0.5 per 0.01 s.
    const auto* pace = std::ranges::find_if(kLastStretch, [gap](const Pace& next) { return gap <= next.withinGap; });
    if (pace == std::end(kLastStretch)) {
        CurrentVoteRate += kStepPerFrame;
    } else if (static_cast<double>(Counter_Time) >= pace->everySeconds) {
        CurrentVoteRate += pace->step;
        // Cleared before this frame's time is added, so that time counts towards the next wait.
        Counter_Time = 0;
    }
    Counter_Time += seconds;
}

QString Turnout::Text() const {
    return QString::asprintf("%05.2f%%", static_cast<double>(CurrentVoteRate));
}

}  // namespace tollivar
