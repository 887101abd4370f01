/*
 * Runs a row of seeds from the command line, either playing each one or killing a child process
 * that plays it. A Fault ends only its own seed: it is printed and counted, the next seed follows,
 * and the exit status tells whether there was any. The extra mode "victim" is the child's side of
 * the killing.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <iostream>

#include "app/SceneList.h"
#include "monkey/Kills.h"
#include "monkey/Monkey.h"
#include "monkey/SaveFile.h"

using namespace tollivar;

namespace {

void Say(const QString& line) {
    // Flushed line by line, so that the results of finished seeds are out even if a later one
    // crashes the process.
    std::cout << line.toStdString() << '\n' << std::flush;
}

struct Totals {
    Monkey::Tally actions;
    Monkey::Tally scenes;
};

void Play(const Setting& setting, int inputs, Totals& totals) {
    // Declared before the monkey and so destroyed after it: the game is gone before its folder is
    // removed.
    const QTemporaryDir folder;
    Monkey monkey(setting, folder.path());
    // Needs the game that the monkey has just started, and must come before the first action opens
    // a scene on the save.
    setting.FillSave();
    monkey.Play(inputs);
    // Reached only when the play ends without a Fault, so a failed seed adds nothing to the
    // totals.
    for (const auto& [action, count] : monkey.Actions()) totals.actions[action] += count;
    for (const auto& [scene, count] : monkey.Scenes()) totals.scenes[scene] += count;
    Say(QString("%1: %2 matches paid, save %3, journal %4")
            .arg(setting.Name())
            .arg(monkey.MatchesPaid())
            .arg(SaveFile(folder.path()).Fingerprint(), monkey.JournalFingerprint()));
}

void Kill(const Setting& setting, int kills) {
    const int whileSaving = KillWhilePlaying(setting, kills);
    Say(QString("%1: %2 kills, %3 of them in a step that saves").arg(setting.Name()).arg(kills).arg(whileSaving));
}

QString Listed(const Monkey::Tally& tally) {
    QStringList entries;
    for (const auto& [name, count] : tally) entries << QString("%1 %2").arg(name).arg(count);
    return entries.join(", ");
}

void Report(const Totals& totals) {
    QStringList missed;
    for (const ListedScene& scene : SceneList()) {
        if (!totals.scenes.contains(scene.entry.name)) missed << scene.entry.name;
    }
    Say("Actions: " + Listed(totals.actions));
    Say("Scenes reached: " + Listed(totals.scenes));
    Say("Scenes not reached: " + (missed.isEmpty() ? "none" : missed.join(", ")));
}

}  // namespace

int main(int argc, char** argv) {
    Application::Introduce();
    // Qt chooses its platform when the QGuiApplication is made, so this has to come before it.
    Driver::UseNoDisplay();
    const QGuiApplication qt(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Tries to break Tollivar; see docs/monkey.md.");
    parser.addHelpOption();
    parser.addPositionalArgument("play|kill", "Play at random, or kill a process that does.");
    parser.addOptions({
        {"seed", "The first seed.", "N", "0"},
        {"seeds", "How many seeds in a row.", "N", "12"},
        {"inputs", "Taps, double taps, back keys and pauses for each seed.", "N", "1000"},
        {"kills", "Kills for each seed.", "N", "5"},
    });
    parser.process(qt);
    const QStringList words = parser.positionalArguments();
    const QString mode = words.value(0);
    const std::uint64_t first = parser.value("seed").toULongLong();
    // The words are the mode, the folder, the step and the microseconds. The child is meant to die
    // by the signal, so coming back from the call counts as a failure.
    if (mode == "victim" && words.size() == 4) {
        PlayUntilKilled(Setting(first), words[1], words[2].toInt(), words[3].toInt());
        return EXIT_FAILURE;
    }
    // Also met when no mode is given, as value(0) is then empty. showHelp ends the process and
    // does not return.
    if (mode != "play" && mode != "kill") parser.showHelp(EXIT_FAILURE);

    Totals totals;
    int faults = 0;
    const std::uint64_t seeds = parser.value("seeds").toULongLong();
    // Starting at 5 with 12 seeds runs 5 to 16.
    for (std::uint64_t seed = first; seed < first + seeds; ++seed) {
        try {
            if (mode == "play") Play(Setting(seed), parser.value("inputs").toInt(), totals);
            if (mode == "kill") Kill(Setting(seed), parser.value("kills").toInt());
        } catch (const std::runtime_error& fault) {
            std::cerr << "Fault: " << fault.what() << '\n';
            ++faults;
        }
    }
    if (mode == "play") Report(totals);
    return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
