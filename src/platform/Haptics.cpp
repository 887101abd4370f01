/*
 * Records a haptic pattern in the journal by its name.
 */
#include "platform/Haptics.h"

#include <array>

#include "engine/Journal.h"

namespace tollivar {

void Haptics::Play(Pattern pattern) {
    // In the order of Pattern, whose values are the indexes.
    static constexpr std::array kNames{"selection", "success", "warning", "failure", "light impact"};
    Journal::Record(Journal::Kind::Haptic, kNames.at(static_cast<std::size_t>(pattern)));
}

}  // namespace tollivar
