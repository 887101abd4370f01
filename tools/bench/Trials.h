#pragma once

#include <QJsonObject>
#include <chrono>

namespace tollivar {

inline constexpr int kFewMatches = 20;
inline constexpr int kManyMatches = 200;
inline constexpr std::chrono::seconds kMinimisedTime{3};

// Plays one trial on the save in the folder, and gives what it measured. Each needs a process of its own.
QJsonObject RunTrial(const QString& name, const QString& dataDir);

}  // namespace tollivar
