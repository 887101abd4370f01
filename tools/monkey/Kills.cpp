#include "monkey/Kills.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <iostream>

#include "monkey/Monkey.h"
#include "monkey/SaveFile.h"

namespace tollivar {
namespace {

constexpr int kActions = 40;  // the start of the game counts as the first
constexpr int kPatienceMs = 120'000;

// One action of the undisturbed play.
struct Stretch {
    QByteArrayList saves;          // at its beginning, and after each step that changed it
    std::vector<int> savedAfter;   // microseconds from its beginning to the end of each such step
    int microseconds = 0;
};

std::vector<Stretch> Rehearse(const Setting& setting) {
    const QTemporaryDir folder;
    QElapsedTimer timer;
    timer.start();
    const auto elapsed = [&] { return static_cast<int>(timer.nsecsElapsed() / 1000); };

    Monkey monkey(setting, folder.path());
    SaveFile save(folder.path());
    std::vector<Stretch> stretches{{.saves = {save.Fingerprint()}, .savedAfter = {}}};
    const Lifetime life;
    monkey.StepEnded.Subscribe(life, [&] {
        if (!save.HasChanged()) return;
        stretches.back().savedAfter.push_back(elapsed());
        stretches.back().saves << save.Fingerprint();
    });
    setting.FillSave();
    while (true) {
        stretches.back().microseconds = elapsed();
        if (stretches.size() == kActions) return stretches;
        stretches.push_back({.saves = {stretches.back().saves.last()}, .savedAfter = {}});
        timer.restart();
        monkey.Act();
    }
}

struct Moment {
    int action;
    int microseconds;
};

// Saving takes little of the game's time, so every other kill is aimed at where a commit is due.
Moment ChooseMoment(const std::vector<Stretch>& stretches, RandomStream& random) {
    constexpr int kCommitMicroseconds = 3000;
    std::vector<Moment> commits;
    for (int action = 0; action < kActions; ++action) {
        for (const int time : stretches[action].savedAfter) commits.push_back({action, time});
    }
    if (commits.empty() || random.Range(0, 2) == 0) {
        const int action = random.Range(0, kActions);
        return {action, random.Range(0, stretches[action].microseconds)};
    }
    const Moment commit = commits[random.Range(0, static_cast<int>(commits.size()))];
    return {commit.action, std::max(0, commit.microseconds - random.Range(0, kCommitMicroseconds))};
}

// Gives the action that the child had last begun.
int KillAt(const Setting& setting, const QString& folder, Moment moment) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"victim", "--seed", QString::number(setting.seed), "--data-dir", folder});
    while (child.bytesAvailable() <= moment.action) {
        if (!child.waitForReadyRead(kPatienceMs)) throw Fault(setting.Name() + ": the child stopped by itself");
    }
    QThread::usleep(moment.microseconds);
    child.kill();
    child.waitForFinished(kPatienceMs);
    return static_cast<int>(child.bytesAvailable()) - 1;
}

}  // namespace

void PlayUntilKilled(const Setting& setting, const QString& folder) {
    const auto announce = [] { std::cout << '.' << std::flush; };
    announce();
    Monkey monkey(setting, folder);
    setting.FillSave();
    for (int action = 1; action < kActions; ++action) {
        announce();
        monkey.Act();
    }
    std::cin.get();
}

int KillWhilePlaying(const Setting& setting, int kills) {
    const std::vector<Stretch> stretches = Rehearse(setting);
    RandomStream random(setting.seed);
    int whileSaving = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QTemporaryDir folder;
        const int action = KillAt(setting, folder.path(), ChooseMoment(stretches, random));
        const QByteArrayList& whole = stretches.at(action).saves;
        whileSaving += whole.size() > 1 ? 1 : 0;

        const bool opens = PreferenceStore(folder.path()).HowItOpened() == PreferenceStore::Opening::Fine;
        if (opens && whole.contains(SaveFile(folder.path()).Fingerprint())) continue;
        folder.setAutoRemove(false);
        throw Fault(QString("%1, killed in action %2: the save in %3 %4")
                        .arg(setting.Name())
                        .arg(action)
                        .arg(folder.path(), opens ? "is not that of a whole step" : "does not open"));
    }
    return whileSaving;
}

}  // namespace tollivar
