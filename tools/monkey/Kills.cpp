/*
 * Checks that a game killed at a random moment leaves a save that opens and is that of a whole
 * step. A rehearsal with the same seed records the save's fingerprint after each step. Then a
 * child process plays the same inputs, sets itself a timer for a SIGKILL and prints a dot for each
 * step it finishes. The number of dots tells which two recorded saves the one on the disk may
 * equal.
 */
#include "monkey/Kills.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <ctime>
#include <iostream>

#include "engine/Step.h"
#include "monkey/Monkey.h"
#include "monkey/SaveFile.h"

namespace tollivar {
namespace {

constexpr int kInputs = 50;

// The save before the first step and after each.
QByteArrayList Rehearse(const Setting& setting) {
    const QTemporaryDir folder;
    Monkey monkey(setting, folder.path());
    SaveFile save(folder.path());
    QByteArrayList saves{save.Fingerprint()};
    const Lifetime life;
    // One entry per step even where nothing changed, so that an index is a number of finished
    // steps.
    monkey.StepEnded.Subscribe(life, [&] { saves << (save.HasChanged() ? save.Fingerprint() : saves.last()); });
    setting.FillSave();
    monkey.Play(kInputs);
    return saves;
}

struct Moment {
    int step;
    int microseconds;
};

// Saving takes little of the game's time, so most kills are aimed at a step that saves: at its work or at its commit.
Moment ChooseMoment(const QByteArrayList& saves, RandomStream& random) {
    constexpr int kStartMicroseconds = 30'000;
    constexpr int kDelayBits = 12;  // a commit takes microseconds on one disk and milliseconds on another
    const int steps = static_cast<int>(saves.size());
    std::vector<int> saving;
    for (int step = 1; step < steps; ++step) {
        if (saves[step] != saves[step - 1]) saving.push_back(step);
    }
    const int aim = random.Range(0, 10);
    if (aim == 0 || saving.empty()) return {0, random.Range(1, kStartMicroseconds)};
    // Aims 1 and 2 take any step, 3 to 9 one that saves, say 7. An even aim keeps 7, and the timer
    // starts as that step ends, by its commit; an odd one gives 6, so it runs into step 7's work.
    const int step =
        aim < 3 ? random.Range(1, steps) : saving[random.Range(0, static_cast<int>(saving.size()))] - aim % 2;
    // The upper bound is a power of two from 32 to 4096, so that long delays do not crowd out the
    // short ones.
    return {step, random.Range(1, 2 << random.Range(kDelayBits / 3, kDelayBits))};
}

void KillMeIn(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A value of 0 would disarm the timer, so delays start at 1. The longest stay within 30,000
    // microseconds, well under the second that tv_nsec may hold.
    const itimerspec when{.it_value = {.tv_nsec = microseconds * 1000L}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
        throw Fault("cannot set a timer");
    }
}

// Gives the number of steps that the child finished.
qsizetype KillAt(const Setting& setting, const QString& folder, Moment moment) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"victim", folder, QString::number(moment.step), QString::number(moment.microseconds), "--seed",
                 QString::number(setting.seed)});
    child.waitForFinished(-1);
    // For a child ended by a signal, QProcess gives the signal's number as the exit code, which
    // tells the timer's kill from a crash.
    if (child.exitStatus() != QProcess::CrashExit || child.exitCode() != SIGKILL) {
        throw Fault(setting.Name() + ": the child ended before it was killed");
    }
    return child.bytesAvailable();
}

}  // namespace

void PlayUntilKilled(const Setting& setting, const QString& folder, int step, int microseconds) {
    const Lifetime life;
    const auto countDown = [&] {
        // Called once at the start and again as each step ends, so a step of 0 sets the timer at
        // once. Past 0 the count goes negative and sets no second one.
        if (step-- == 0) KillMeIn(microseconds);
    };
    countDown();
    Step::Ended.Subscribe(life, countDown);  // before the save subscribes, so ahead of its commit
    Monkey monkey(setting, folder);
    // Flushed at once, as a killed process loses what is still buffered.
    monkey.StepEnded.Subscribe(life, [] { std::cout << '.' << std::flush; });
    setting.FillSave();
    monkey.Play(kInputs);
    // A timer set near the last step may still be running; its delay is far below a second.
    sleep(1);
}

int KillWhilePlaying(const Setting& setting, int kills) {
    const QByteArrayList saves = Rehearse(setting);
    RandomStream random(setting.seed);
    int whileSaving = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QTemporaryDir folder;
        const qsizetype finished = KillAt(setting, folder.path(), ChooseMoment(saves, random));
        const QByteArray last = saves.value(finished);
        const QByteArray next = saves.value(finished + 1, last);
        whileSaving += last != next ? 1 : 0;

        const bool opens = PreferenceStore(folder.path()).HowItOpened() == PreferenceStore::Opening::Fine;
        const QByteArray found = SaveFile(folder.path()).Fingerprint();
        // The kill may have come before or after the commit of the step in hand, so either save is
        // right.
        if (opens && (found == last || found == next)) continue;
        folder.setAutoRemove(false);
        throw Fault(QString("%1, killed after step %2: the save in %3 %4")
                        .arg(setting.Name())
                        .arg(finished)
                        .arg(folder.path(), opens ? "is not that of a whole step" : "does not open"));
    }
    return whileSaving;
}

}  // namespace tollivar
