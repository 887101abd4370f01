#pragma once

#include <QString>
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <vector>

#include "engine/Singleton.h"

namespace tollivar {

// A generator that gives the same numbers with every compiler and library (SplitMix64).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next();
    // In [min, max); min when the range is empty.
    int Range(int min, int max);
    // Between the two bounds, both included, in either order.
    float Range(float from, float to);

private:
    std::uint64_t state_;
};

// All the chance in a run, from one seed.
class Random : public Singleton<Random> {
public:
    explicit Random(std::uint64_t seed) : shared_(seed), aside_(~seed), scenery_(seed * 3 + 1) {}

    static int Range(int min, int max) { return instance->shared_.Range(min, max); }
    static float Range(float from, float to) { return instance->shared_.Range(from, to); }

    template <class List>
    static auto Pick(const List& list) {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

    // These three leave the shared stream where it is.
    static RandomStream Fresh() { return RandomStream(instance->aside_.Next()); }
    static QString Guid();
    // For decoration (confetti, snow), so that adding some never changes how a match goes.
    static RandomStream& Scenery() { return instance->scenery_; }

    // The items sorted by a fresh random key each.
    template <class List>
    static List Ordered(List items) {
        RandomStream keys = Fresh();
        std::vector<std::pair<std::uint64_t, typename List::value_type>> keyed;
        for (auto& item : items) keyed.emplace_back(keys.Next(), std::move(item));
        std::ranges::stable_sort(keyed, {}, [](const auto& entry) { return entry.first; });
        std::ranges::transform(keyed, items.begin(), [](auto& entry) { return std::move(entry.second); });
        return items;
    }

private:
    RandomStream shared_;
    RandomStream aside_;
    RandomStream scenery_;
};

}  // namespace tollivar
