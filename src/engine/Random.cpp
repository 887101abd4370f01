/*
 * Steps a 64-bit state, mixes it, and cuts the result down to an int, a float or a GUID's bytes.
 */
#include "engine/Random.h"

#include <QUuid>

namespace tollivar {

std::uint64_t RandomStream::Next() {
    // Only the sum is kept as state; the mixing works on a copy.
    std::uint64_t mixed = state_ += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int RandomStream::Range(int min, int max) {
    // An empty range draws nothing, so the stream does not advance.
    if (max <= min) return min;
    // Widened first, since max - min can overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float RandomStream::Range(float from, float to) {
    constexpr int kBits = 24;  // all that a float can hold
    const float share = static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>((1 << kBits) - 1);
    // Rounding may overshoot a bound, and std::clamp needs the lower one first.
    return std::clamp(from + (to - from) * share, std::min(from, to), std::max(from, to));
}

QString Random::Guid() {
    QByteArray bytes(16, 0);
    for (char& byte : bytes) byte = static_cast<char>(instance->aside_.Next());
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);  // the standard variant
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

}  // namespace tollivar
