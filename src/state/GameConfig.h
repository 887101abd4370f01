#pragma once

namespace tollivar {

// Features that are always on; nothing tests them at run time.
struct GameConfig {
    static constexpr bool IsDailyrewardsEnable = true;
    static constexpr bool IsFiveDayrewardsEnable = true;
    static constexpr bool IsAmazingCardEnable = true;
    static constexpr bool IsEnergyJarEnable = true;
};

}  // namespace tollivar
