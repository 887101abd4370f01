#pragma once

#include <array>
#include <iterator>
#include <utility>

#include "engine/Random.h"

namespace tollivar {

class ShuffleHelper {
public:
    // Fisher–Yates, in place, from a generator of its own.
    template <class List>
    static List& Shuffle(List& items) {
        RandomStream stream = Random::Fresh();
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            using std::swap;
            swap(items[stream.Range(0, count)], items[count - 1]);
        }
        return items;
    }

    template <class List>
    static List& ShuffleList(List& items) {
        return Shuffle(items);
    }

    // Draws one slot from a shuffled table of 100, in which slot i is set when i < setSlots.
    static bool RollTable(float setSlots) {
        std::array<bool, 100> table{};
        for (std::size_t slot = 0; slot < table.size(); ++slot) table[slot] = static_cast<float>(slot) < setSlots;
        return Random::Pick(Shuffle(table));
    }
};

}  // namespace tollivar
