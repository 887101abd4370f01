/*
 * Looks up wheel segments by seed and celebrations by prize kind; a seed outside 0 to 7 gets
 * segment 6.
 */
#include "match/rules/WheelPrizes.h"

#include "engine/Random.h"
#include "state/ShuffleHelper.h"

namespace tollivar {

const WheelSegment& SegmentOfSeed(int seed) {
    constexpr int kFallbackSeed = 6;
    return kWheelSegments[seed >= 0 && seed < std::ssize(kWheelSegments) ? seed : kFallbackSeed];
}

int WheelDraw::NextSeed() {
    return Random::Pick(ShuffleHelper::Shuffle(SeedArray));
}

const PayOut& PayOutOf(RewardType kind) {
    static constexpr std::array<PayOut, 4> kPayOuts{{
        {25, 2.5f, 1 / 14.0f},  // Huge
        {10, 1.0f, 1 / 8.0f},   // Small
        {15, 1.5f, 1 / 10.0f},  // Middle
        {20, 2.0f, 1 / 12.0f},  // Big
    }};
    // Rows follow the enum's values from 1, so Big (4) reads row 3; None wraps to a huge index and
    // at() throws.
    return kPayOuts.at(static_cast<std::size_t>(kind) - 1);
}

}  // namespace tollivar
