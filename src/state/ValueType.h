#pragma once

namespace tollivar {

// The effect of an answer or a card on one value. The gains also mark a cheer bonus.
enum class ValueType { None = 0, LessSmall = 1, LessLarge = 2, AddSmall = 3, AddLarge = 4 };

}  // namespace tollivar
