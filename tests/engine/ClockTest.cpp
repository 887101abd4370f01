/*
 * Steps a clock by hand, checking that its date and its delayed calls advance together.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

namespace tollivar {
namespace {

TEST(Clock, StepsTheCalendarAndTimedCallsTogether) {
    const QDateTime start({2027, 12, 5}, {12, 0});
    Clock clock(start);
    int calls = 0;
    Clock::After(1, [&] {
        ++calls;
        // Asked for during frame 60, so it must wait for frame 61.
        Clock::NextFrame([&] { ++calls; });
    });

    // 59 frames come to 59/60 s, one short of the call's second.
    for (int frame = 0; frame < 59; ++frame) clock.Advance(1.0 / 60);
    EXPECT_EQ(calls, 0);
    clock.Advance(1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Clock::Now(), start.addSecs(1));
    clock.Advance(1.0 / 60);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tollivar
