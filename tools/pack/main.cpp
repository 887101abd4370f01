// tollivar-pack CONTENT OUT: packs the questions below CONTENT into bundles and manifests that any static host can
// serve.

#include <QDir>
#include <cstdio>

#include "platform/Files.h"
#include "services/BundleFormat.h"
#include "state/QuizJson.h"

namespace {

using namespace tollivar;

// The result is always false, so that a caller can report a problem and fail in one expression.
bool Complain(const QString& line) {
    std::fprintf(stderr, "tollivar-pack: %s\n", qUtf8Printable(line));
    return false;
}

// A kind without any file gets no bundle.
bool Pack(const QDir& source, const QString& bundlePath) {
    const QString manifestPath = bundlePath + BundleFormat::kManifestSuffix;
    // The manifest goes first and is written last, so that it does not stand there without its
    // bundle. If packing then fails, neither file of an earlier run is left.
    QFile::remove(manifestPath);
    QFile::remove(bundlePath);

    std::vector<Quiz> questions;
    // Sorted by name, so that the order of the questions does not depend on the file system.
    for (const QFileInfo& file : source.entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        const ParsedQuizzes parsed = ReadQuizFile(file.filePath());
        if (!parsed.faults.isEmpty()) return Complain(parsed.faults.join('\n'));
        questions.insert(questions.end(), parsed.quizzes.begin(), parsed.quizzes.end());
    }
    if (questions.empty()) return true;

    const QByteArray bundle = WriteQuizzes(questions);
    // The bundle is opened from memory with its own hash before anything is written, so one that
    // could not be opened is never put out.
    if (!BundleFormat::Open(bundle, BundleFormat::HashOf(bundle))) {
        return Complain(source.path() + " needs at least 8 questions, with each id from 0 up exactly once");
    }
    return (ReplaceFile(bundlePath, bundle) && ReplaceFile(manifestPath, BundleFormat::ManifestOf(bundle))) ||
           Complain("cannot write " + bundlePath);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        Complain("usage: tollivar-pack CONTENT OUT");
        return 2;
    }
    const QDir content(QString::fromLocal8Bit(argv[1]));
    const QDir out(QString::fromLocal8Bit(argv[2]));
    // The event questions are not packed if the normal ones fail. A failure gives 1, wrong usage
    // 2.
    const bool isPacked = Pack(content.filePath("NormalQuiz"), out.filePath(BundleFormat::kNormalQuizName)) &&
                          Pack(content.filePath("EventQuiz"), out.filePath(BundleFormat::kEventQuizName));
    return isPacked ? 0 : 1;
}
