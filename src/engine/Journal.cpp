/*
 * Collects what happens in the game as entries of a kind and a text, until Take hands them over
 * and leaves the list empty. While a Journal exists, Qt's messages land in it too.
 */
#include "engine/Journal.h"

#include <QLoggingCategory>
#include <array>
#include <cstdio>
#include <mutex>
#include <utility>

namespace tollivar {
namespace {

Q_LOGGING_CATEGORY(debugLog, "tollivar", QtWarningMsg)

// Qt may warn from any thread.
std::mutex entriesMutex;

void TakeQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Qt ends the program after a fatal message, and the entries with it, so this one also goes to
    // stderr.
    if (type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    const bool isChatter = type == QtDebugMsg || type == QtInfoMsg;
    Journal::Record(isChatter ? Journal::Kind::Log : Journal::Kind::Warning, message);
}

}  // namespace

Journal::Journal() : previousHandler_(qInstallMessageHandler(TakeQtMessage)) {}

Journal::~Journal() {
    qInstallMessageHandler(previousHandler_);
}

void Journal::Record(Kind kind, const QString& text) {
    const std::lock_guard lock(entriesMutex);
    if (instance) instance->entries_.push_back({kind, text});
}

QString Journal::NameOf(Kind kind) {
    // In the order of Kind, whose value is the index.
    static constexpr std::array kNames{"sound",   "haptic", "event", "progression",  "log",
                                       "warning", "link",   "share", "notification", "score"};
    return kNames.at(static_cast<std::size_t>(kind));
}

std::vector<Journal::Entry> Journal::Take() {
    const std::lock_guard lock(entriesMutex);
    return std::exchange(entries_, {});
}

void Log(const QString& line) {
    if (Journal::instance) {
        Journal::Record(Journal::Kind::Log, line);
    } else {
        // Debug lines in this category stay silent unless logging rules enable them.
        qCDebug(debugLog).noquote() << line;
    }
}

}  // namespace tollivar
