#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "state/Quiz.h"

// A bundle is a JSON array of the questions of one kind. Its manifest is a few lines of text that give its hash.
namespace tollivar::BundleFormat {

inline constexpr auto kNormalQuizName = "normalquiz";
inline constexpr auto kEventQuizName = "eventquiz";
inline constexpr auto kManifestSuffix = ".manifest";
inline constexpr auto kManifestMarker = "ManifestFileVersion";

// 32 lower-case hexadecimal digits: the first half of the bytes' SHA-256.
QString HashOf(const QByteArray& bundle);
bool IsValidHash(const QString& hash);

QByteArray ManifestOf(const QByteArray& bundle);
// What stands where the hash belongs, valid or not; none when the text is not a manifest.
std::optional<QString> HashInManifest(const QString& manifest);

// The questions of a bundle that has this hash and is whole: enough of them for the longest match, their ids
// 0 to n - 1, two or three answers each.
std::optional<std::vector<Quiz>> Open(const QByteArray& bundle, const QString& hash);

}  // namespace tollivar::BundleFormat
