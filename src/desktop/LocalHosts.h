#pragma once

#include <QString>

namespace tollivar {

class Http;
class LocalStore;

// The cheer functions and the bundle host, answered in this process in the same words as the real ones.
namespace LocalHosts {

inline constexpr auto kCheerPoints = "local://functions/api/CheerPoints";
inline constexpr auto kCheerRankings = "local://functions/api/CheerRankings";
inline constexpr auto kBundles = "local://bundles/";

void ServeCheer(Http& http, LocalStore& store);
void ServeBundles(Http& http, const QString& folder);

}  // namespace LocalHosts
}  // namespace tollivar
