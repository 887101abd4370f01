/*
 * Checks a downloaded or stored bundle against its hash and turns it into questions, and writes
 * and reads the small manifest that carries that hash. Open accepts a bundle as a whole or not at
 * all.
 */
#include "services/BundleFormat.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <algorithm>
#include <set>

#include "state/CandidateManager.h"
#include "state/QuizJson.h"

namespace tollivar::BundleFormat {
namespace {

constexpr int kHashBytes = 16;
// Counted from 0, this is the "Hash:" line in the text ManifestOf builds, so the two must change
// together.
constexpr int kHashLine = 5;

// With n questions, ids that are all different and all below n must be exactly 0 to n - 1. Ids 0,
// 1, 1 fail at the second 1, because insert reports a duplicate.
bool IsWhole(const std::vector<Quiz>& questions) {
    std::set<int> ids;
    const auto fits = [&](const Quiz& quiz) {
        return quiz.id >= 0 && quiz.id < std::ssize(questions) && ids.insert(quiz.id).second;
    };
    return questions.size() >= CandidateManager::Max_Days && std::ranges::all_of(questions, fits);
}

}  // namespace

QString HashOf(const QByteArray& bundle) {
    return QCryptographicHash::hash(bundle, QCryptographicHash::Sha256).left(kHashBytes).toHex();
}

bool IsValidHash(const QString& hash) {
    return QRegularExpression("^[0-9a-f]{32}$").match(hash).hasMatch() && hash.count('0') != hash.size();
}

QByteArray ManifestOf(const QByteArray& bundle) {
    return QString("%1: 0\nCRC: 0\nHashes:\n  AssetFileHash:\n    Algorithm: SHA-256/128\n    Hash: %2\n")
        .arg(kManifestMarker, HashOf(bundle))
        .toUtf8();
}

std::optional<QString> HashInManifest(const QString& manifest) {
    const QString line = manifest.section('\n', kHashLine, kHashLine);
    if (!manifest.contains(kManifestMarker) || !line.contains(':')) return std::nullopt;
    return line.section(':', 1, 1).trimmed().toLower();
}

std::optional<std::vector<Quiz>> Open(const QByteArray& bundle, const QString& hash) {
    // Compared before parsing, so damaged bytes don't reach the parser.
    if (HashOf(bundle) != hash) return std::nullopt;
    ParsedQuizzes parsed = ParseQuizzes(bundle);
    if (!parsed.faults.isEmpty() || !IsWhole(parsed.quizzes)) return std::nullopt;
    return std::move(parsed.quizzes);
}

}  // namespace tollivar::BundleFormat
