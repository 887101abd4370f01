/*
 * Plays the benchmark's trials and gives their figures as JSON. RunTrial prepares Qt's
 * environment, looks the name up and starts the trial on the save in the given folder, which the
 * fill trial has to have prepared for the others. Those on stepped time drive a Player, then sum
 * up its frame times in SlowFrames or read the process's memory. The minimised one runs the live
 * game on Qt's event loop instead.
 */
#include "bench/Trials.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <map>

#include "app/LiveWindow.h"
#include "app/SceneList.h"
#include "bench/Player.h"
#include "bench/Timing.h"
#include "engine/Step.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

constexpr double kSlowFrames = 0.99;
constexpr double kVisitSeconds = 3;

// Someone who has seen and collected everything, with every candidate.
QJsonObject FillSave(const Options& options) {
    constexpr int kLevel = 45;
    const Driver game(options);
    const Step step;
    Prefs::SaveSelectedCandidateID(0);
    Prefs::SaveFinishTutorial(true);
    for (int candidate = 0; candidate < kCandidateCount; ++candidate) {
        Candidate record = CandidateManager::GetCandidate(candidate);
        record.isLock = false;
        Prefs::SaveCandidate(candidate, CandidateManager::CandidateUpgrade(record, kLevel));
        for (const QuizKind kind : kQuizKinds) {
            for (int id = 0; id < QuizLibrary::Total(kind); ++id) {
                Prefs::SaveAnswered(kind, id);
                Prefs::SaveAnsweredForCandidate(kind, candidate, id);
                Prefs::AddAnalysis(kind, candidate, id, 0);
            }
        }
    }
    for (int id = 0; id < Sprites::Under("Badge/badge_").size(); ++id) Prefs::SaveBadgeUnlocked(id);
    for (int id = 0; id < Sprites::Under("AmazingCard/card_").size(); ++id) Prefs::SaveAmazingCardUnlocked(id);
    return {};
}

// Every scene once, each new to the process; then a match and the card list, for the memory's sake.
QJsonObject TourScenes(const Options& options) {
    Audio audio;
    Player player(options);
    QJsonObject changes;
    for (const ListedScene& scene : SceneList()) {
        // With a candidate chosen, the first screens would send the player on to the menu.
        Prefs::SaveSelectedCandidateID(scene.needs == Needs::Nothing ? -1 : 0);
        if (scene.needs != Needs::Nothing) CandidateManager::GameInit();
        changes[scene.entry.name] = player.ChangeScene(scene.entry.name);
        player.Wait(kVisitSeconds);
    }
    changes.remove(options.scene);  // the start, not a change
    Prefs::SaveSelectedCandidateID(0);
    CandidateManager::GameInit();
    player.ChangeScene("Game");
    player.PlayMatch();
    player.ChangeScene("AmazingCardList");
    player.Wait(kVisitSeconds);
    player.ScrollToEnd();
    // Read last, so that the peak takes in the tour, the match and the scrolled list.
    return {{"changes", changes}, {"peak", PeakMegabytes()}};
}

// Takes what the player has recorded so far. Of 300 frames, the 0.99 share is the 297th in order,
// so the three slowest show in the worst figure alone. Percentile throws if one of the lists is
// empty.
QJsonObject SlowFrames(Player& player) {
    const auto [logic, drawn, later] = player.TakeFrameTimes();
    return {{"logic", Percentile(logic, kSlowFrames)},
            {"drawn", Percentile(drawn, kSlowFrames)},
            {"usual", Median(drawn)},
            {"worst", Percentile(drawn, 1)},
            {"worstLater", Percentile(later, 1)},
            {"frames", static_cast<int>(drawn.size())}};
}

QJsonObject TimeMatch(const Options& options) {
    Player player(options);
    CandidateManager::GameInit();
    // Nothing is discarded first, so opening the scene counts among the match's frames.
    player.ChangeScene("Game");
    player.PlayMatch();
    return SlowFrames(player);
}

// While the cells of the three long lists arrive.
QJsonObject TimeListsOpening(const Options& options) {
    Player player(options);
    player.ChangeScene("CollectMenu");
    player.Wait(kVisitSeconds);
    // Drops the frames of the menu's opening and settling, so that the figures start with the
    // first list.
    player.TakeFrameTimes();
    for (const char* list : {"AmazingCardList", "BadgeList", "CollectList"}) {
        player.ChangeScene(list);
        player.Wait(kVisitSeconds);
    }
    return SlowFrames(player);
}

QJsonObject TimeCardList(const Options& options) {
    Player player(options);
    player.ChangeScene("AmazingCardList");
    player.Wait(kVisitSeconds);
    player.TakeFrameTimes();
    player.ScrollToEnd();
    return SlowFrames(player);
}

QJsonObject PlayOn(const Options& options) {
    constexpr double kStrideSeconds = 2;
    Player player(options);
    QJsonObject memory;
    for (int match = 1; match <= kManyMatches; ++match) {
        CandidateManager::GameInit();
        player.ChangeScene("Game");
        player.PlayMatch(kStrideSeconds);
        player.ChangeScene("Menu");
        // Taken and thrown away: records left to pile up over 200 matches would count as growth of
        // the game's memory.
        player.TakeJournal();
        player.TakeFrameTimes();
        // Both readings come from one process standing in the menu, so their difference is what
        // the 180 matches between them left behind.
        if (match == kFewMatches) memory["few"] = ResidentMegabytes();
    }
    memory["many"] = ResidentMegabytes();
    return memory;
}

// Real time passes in a nested event loop, in which the game and its window go on working.
void LetRun(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

// The live game in real time, minimised in the middle of the menu's intro.
QJsonObject Minimise(Options options) {
    constexpr std::chrono::milliseconds kIntro{500};
    constexpr std::chrono::seconds kSettling{2};  // what the start left to other threads may finish
    options.isLive = true;
    Application application(options);
    application.Open("Menu");
    const LiveWindow live(application.TheGame());
    QQuickWindow& window = application.TheGame().Window();
    LetRun(kIntro);
    window.showMinimized();
    LetRun(kSettling);

    // Counting starts after the settling, so frames drawn while the window was going down are left
    // out.
    int frames = 0;
    // As the connection's receiver it ends the counting when the function returns, before the
    // count itself is gone.
    const QObject counter;
    QObject::connect(&window, &QQuickWindow::beforeRendering, &counter, [&] { ++frames; });
    // This is processor time whatever the environment asks, over the process's threads together.
    const double before = CpuMilliseconds();
    LetRun(kMinimisedTime);
    const double spent = CpuMilliseconds() - before;
    return {{"frames", frames}, {"cpu", spent}};
}

}  // namespace

QJsonObject RunTrial(const QString& name, const QString& dataDir) {
    const std::map<QString, std::function<QJsonObject(const Options&)>> trials{
        {"fill", FillSave},          {"scenes", TourScenes}, {"match", TimeMatch},   {"cards", TimeCardList},
        {"lists", TimeListsOpening}, {"matches", PlayOn},    {"minimised", Minimise}};
    // Set before a trial makes a window, since Qt reads them as it sets up its rendering.
    qputenv("QSG_RENDER_LOOP", "basic");      // as in the game
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");  // stepped time does not wait for the display
    // Asked first, because at() would throw an out_of_range, which is no runtime_error and would
    // pass main's handler by.
    if (!trials.contains(name)) throw StartError(QString(R"(there is no trial "%1")").arg(name));
    // The date is fixed, so that two runs do not differ by the day they are made on.
    return trials.at(name)({.dataDir = dataDir, .now = QDateTime({2026, 6, 1}, {12, 0})});
}

}  // namespace tollivar
