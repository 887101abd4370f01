#pragma once

#include <QDateTime>
#include <QSize>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "platform/Http.h"

namespace tollivar {

// Why the game cannot start, in one line.
class StartError : public std::runtime_error {
public:
    explicit StartError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// How one run of the game is set up.
struct Options {
    enum class Program { Game, Driver };

    // Throws StartError for a bad option. Prints and exits for --help and --version.
    static Options Parse(const QStringList& arguments, Program program);

    QString dataDir;
    QString settingsFile;
    QString scene = "Disclaimer";
    std::uint64_t seed = 1;
    // With a start the calendar follows game time; without one it is the device's.
    std::optional<QDateTime> now;
    QSize size{540, 960};
    bool offline = false;
    HttpLimits httpLimits;
    // A person is playing: sounds are heard and links are opened.
    bool isLive = false;
};

}  // namespace tollivar
