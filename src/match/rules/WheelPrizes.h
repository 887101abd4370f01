#pragma once

#include <array>

namespace tollivar {

enum class RewardType { None = 0, Huge = 1, Small = 2, Middle = 3, Big = 4 };

// One eighth of the lucky wheel. Turned by an angle in [RangeMin, RangeMax), the disc has it under the pointer.
struct WheelSegment {
    int Prize(int baseTicket) const { return static_cast<int>(Magnification * static_cast<float>(baseTicket)); }

    RewardType kind;
    float Magnification;
    int RangeMin;
    int RangeMax;
    int icon;
};

inline constexpr float Magnification_Small = 0.8f;
inline constexpr float Magnification_Middle = 1.2f;
inline constexpr float Magnification_Big = 2;
inline constexpr float Magnification_Huge = 8;

// By seed, clockwise from the top.
inline constexpr std::array<WheelSegment, 8> kWheelSegments{{
    {RewardType::Huge, Magnification_Huge, -20, 20, 3},
    {RewardType::Small, Magnification_Small, 28, 65, 0},
    {RewardType::Middle, Magnification_Middle, 72, 110, 1},
    {RewardType::Big, Magnification_Big, 118, 155, 2},
    {RewardType::Small, Magnification_Small, 162, 200, 0},
    {RewardType::Big, Magnification_Big, 208, 245, 3},
    {RewardType::Middle, Magnification_Middle, 252, 290, 1},
    {RewardType::Big, Magnification_Big, 298, 332, 2},
}};

const WheelSegment& SegmentOfSeed(int seed);

// The wheel's chances: a seed comes up as often as it stands in the table.
class WheelDraw {
public:
    int NextSeed();

private:
    std::array<int, 15> SeedArray{0, 1, 2, 3, 4, 5, 6, 7, 4, 4, 4, 4, 6, 6, 6};
};

// How a prize is celebrated: count + 1 tickets fly while the total counts up for `seconds`.
struct PayOut {
    int count;
    float seconds;
    float delayStep;
};

const PayOut& PayOutOf(RewardType kind);

}  // namespace tollivar
