/*
 * Turns a command line into the Options of one run, for the game or for its driver. Parse
 * registers the options, refuses bad input and fills the shared fields. A driver then goes through
 * ReadDriverOptions, which checks each value it reads, while a game gets a random seed, a default
 * data folder and isLive.
 */
#include "app/Options.h"

#include <QCommandLineParser>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tollivar {
namespace {

[[noreturn]] void Refuse(const QCommandLineParser& parser, const QString& option, const QString& expected) {
    // One arg call fills all three places at once, so a "%1" typed by the user is not taken for a
    // placeholder.
    throw StartError(QString(R"(--%1 takes %2, not "%3")").arg(option, expected, parser.value(option)));
}

void ReadDriverOptions(const QCommandLineParser& parser, Options& options) {
    if (options.dataDir.isEmpty()) throw StartError("--data-dir is required");
    options.offline = parser.isSet("offline");

    bool isNumber = false;
    // The number must fit 64 unsigned bits; "1.5" and "abc" are refused.
    options.seed = parser.value("seed").toULongLong(&isNumber);
    if (!isNumber) Refuse(parser, "seed", "a whole number");

    options.now =
        parser.isSet("now") ? QDateTime::fromString(parser.value("now"), Qt::ISODate) : QDateTime::currentDateTime();
    if (!options.now->isValid()) Refuse(parser, "now", "a date and time such as 2027-12-05T12:00:00");
    // A time given with an offset is converted: 12:00:00Z becomes 20:00 in a zone at UTC+8. A time
    // without one is already local.
    options.now = options.now->toLocalTime();

    // Each side has two to four digits and no leading zero, so it runs from 10 to 9999 and toInt
    // cannot fail.
    const auto size = QRegularExpression(R"(^([1-9]\d{1,3})x([1-9]\d{1,3})$)").match(parser.value("size"));
    if (!size.hasMatch()) Refuse(parser, "size", "a width and height such as 540x960");
    options.size = {size.captured(1).toInt(), size.captured(2).toInt()};
}

}  // namespace

Options Options::Parse(const QStringList& arguments, Program program) {
    Options options;
    QCommandLineParser parser;
    parser.setApplicationDescription(program == Program::Game
                                         ? "Tollivar, an election on an island of animals."
                                         : "Plays Tollivar with no display, one command a line; see docs/driver.md.");
    parser.addOptions({
        {{"h", "help"}, "Show this text."},
        {{"v", "version"}, "Show the version."},
        {"data-dir", "Keep the save in this folder.", "DIR"},
        {"settings", "Read the services' settings from this JSON file.", "FILE"},
        {"scene", "Open this scene first.", "NAME", options.scene},
    });
    if (program == Program::Driver) {
        parser.addOptions({
            {"seed", "Seed all chance with this number.", "N", "1"},
            {"now", "Start the calendar at this local time.", "DATETIME"},
            {"size", "The window's size in pixels.", "WxH", "540x960"},
            {"offline", "Fail every request, local ones too."},
        });
    }
    // Unlike process, parse does not exit on an error, so the caller gets a StartError. Help is
    // handled before the driver's check for --data-dir, so --help works alone.
    if (!parser.parse(arguments)) throw StartError(parser.errorText());
    if (parser.isSet("help")) parser.showHelp();
    if (parser.isSet("version")) parser.showVersion();
    if (!parser.positionalArguments().isEmpty()) {
        throw StartError(QString(R"(unexpected argument "%1")").arg(parser.positionalArguments().first()));
    }

    options.dataDir = parser.value("data-dir");
    options.settingsFile = parser.value("settings");
    options.scene = parser.value("scene");
    if (program == Program::Driver) {
        ReadDriverOptions(parser, options);
    } else {
        // This path contains the application's name, which is why Application::Introduce has to
        // come first.
        if (options.dataDir.isEmpty())
            options.dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        options.seed = QRandomGenerator::system()->generate64();
        options.isLive = true;
    }
    return options;
}

}  // namespace tollivar
