#pragma once

namespace tollivar {

inline constexpr int kCandidateCount = 15;
inline constexpr int kRegionTagCount = 22;
inline constexpr int kAgeTagCount = 5;

// The tag itself when it is below the count, else 0 with a log line. For tags that come from a file or the network.
int TagOrDefault(int tag, int count);

}  // namespace tollivar
