#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Widget.h"

namespace tollivar {

// Writes values into a NumberPanel or a PercentagePanel. Without a sign, what is not above 0 shows as 0.
class TextProcessorHelper {
public:
    static void NumberProcessor(std::int64_t mValue, const Widget& mPanel, bool mIsShowNegativeText = false);
    // The value is a fraction: 0.5 shows 50.
    static void PercentageProcessor(float mValue, const Widget& mPanel, bool mIsShowNegativeText = false);
    static void TimeProcessor(std::chrono::seconds span, const Widget& panel);

    // Count without a sign, eased OutExpo, and end exactly on the target.
    static Tween NumberAnim(const Widget& panel, std::int64_t start, std::int64_t target, float seconds,
                            bool punch = false);
    static Tween PercentageAnim(const Widget& panel, float start, float target, float seconds, bool punch = false);

    // The digits of a fraction's percentage, without a sign: two decimals above 1 %, else three.
    static QString PercentageText(float value);
};

}  // namespace tollivar
