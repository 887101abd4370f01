/*
 * Runs the benchmark from the command line. With a trial named it plays just that one and prints
 * its JSON; otherwise it measures and reports the whole set, and a build that is not a release
 * hands over to one unless told not to. Runtime errors end as a message and a failing exit code.
 */
#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QProcess>
#include <iostream>

#include "bench/Report.h"
#include "bench/Timing.h"
#include "bench/Trials.h"
#include "drive/Driver.h"

using namespace tollivar;

namespace {

#ifdef NDEBUG
constexpr bool kIsRelease = true;
#else
constexpr bool kIsRelease = false;
#endif

int HandOverToRelease() {
    // A program in build/debug looks for build/release/bin/tollivar-bench.
    const QString release = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../release/bin/tollivar-bench");
    if (!QFile::exists(release))
        throw StartError("it measures a release build; scripts/bench.sh makes one and runs it");
    std::cout << "Measuring " << release.toStdString() << " as last built; scripts/bench.sh rebuilds it.\n"
              << std::flush;
    // No arguments go along, yet --cpu-time still holds: main has put it in the environment, which
    // the child inherits.
    return QProcess::execute(release, {});
}

}  // namespace

int main(int argc, char** argv) try {
    Application::Introduce();
    // The lab gives its trials a screen of their own.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:")) Driver::UseNoDisplay();
    // Qt picks its platform here, so the choice above cannot come later.
    const QGuiApplication qt(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Measures a release build of Tollivar beside a bare window; see docs/speed.md.");
    parser.addHelpOption();
    parser.addOptions({
        {"cpu-time", "Count time on the processor, for a busy machine."},
        {"this-build", "Measure this build even if it is not a release."},
        {"trial", "Play one trial alone: fill, scenes, match, cards, lists, matches or minimised.", "NAME"},
        {"data-dir", "The trial's save, which \"fill\" prepares.", "DIR"},
    });
    parser.process(qt);
    if (parser.isSet("cpu-time")) qputenv(kCpuTimeVariable, "1");

    if (parser.isSet("trial")) {
        // Settled before the release check, so a trial runs in this very build and no line about
        // the build precedes its JSON.
        std::cout << QJsonDocument(RunTrial(parser.value("trial"), parser.value("data-dir"))).toJson().toStdString();
        return EXIT_SUCCESS;
    }
    if (!kIsRelease && !parser.isSet("this-build")) return HandOverToRelease();
    std::cout << (kIsRelease ? "A release build, " : "NOT a release build, ") << std::flush;
    return MeasureAndReport() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::runtime_error& error) {
    std::cerr << "tollivar-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
}
