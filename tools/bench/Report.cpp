/*
 * Measures starts, scene changes, frames, memory and idling, and prints each figure beside its
 * limit. A lab runs the programs; most trials are repeated, and the median of the rounds is what
 * is judged. The bare window's start is measured first and kept, as later limits are multiples of
 * it. Every printed row also feeds one verdict, which is the result of the whole run.
 */
#include "bench/Report.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>

#include "bench/Lab.h"
#include "bench/Timing.h"
#include "bench/Trials.h"

namespace tollivar {
namespace {

constexpr int kStarts = 15;
constexpr int kRounds = 3;

// Limits named Times or Growth multiply another measured figure, which lets them follow the
// machine's speed; those in milliseconds hold on any machine.
constexpr double kStartTimesBare = 4;
constexpr double kFullSaveTimesFresh = 1.5;
constexpr double kSceneChangeTimesBare = 2.5;
constexpr double kLogicMilliseconds = 2;
constexpr double kFrameMilliseconds = 16;
// A stutter that anyone would see; a scene's first frame is the scene change's.
constexpr double kWorstFrameMilliseconds = 33;
constexpr double kMemoryTimesBare = 3;
constexpr double kMemoryGrowth = 1.05;
constexpr double kIdleShareOfCpu = 0.001;

using Rounds = std::vector<QJsonObject>;

// Takes one figure from every round; a round that lacks the key counts as 0.
double MedianOf(const Rounds& rounds, const QString& key) {
    std::vector<double> values;
    for (const QJsonObject& round : rounds) values.push_back(round[key].toDouble());
    return Median(values);
}

void PrintLoad() {
    double load = 0;
    getloadavg(&load, 1);
    std::printf("Load %.1f on %u cores.\n", load, std::thread::hardware_concurrency());
}

class Report {
public:
    bool Run() {
        std::printf("540 x 960, software renderer, %s. Medians of %d starts and of %d rounds.\n",
                    CountsCpuTime() ? "processor time" : "wall-clock time", kStarts, kRounds);
        // Printed again at the end, so a reader can tell whether other work on the machine
        // disturbed the figures.
        PrintLoad();
        // Must come before Scenes, which sets its limits by the bare window's figures stored here.
        Starts();
        Scenes();
        Frames();
        Endurance();
        Minimised();
        PrintLoad();
        return isAllMet_;
    }

private:
    void Row(const QString& figure, double value, double limit, const char* unit, const QString& note = {}) {
        // A value equal to its limit is met. One miss settles the verdict, but the remaining rows
        // are still measured and printed.
        isAllMet_ = isAllMet_ && value <= limit;
        std::printf("%-48s %8.2f %-2s %8.2f %-2s  %-6s  %s\n", qPrintable(figure), value, unit, limit, unit,
                    value <= limit ? "met" : "MISSED", qPrintable(note));
        // Trials can take long, so each row is pushed out at once, even into a pipe or a file.
        std::fflush(stdout);
    }

    // A figure whose limit is a multiple of another.
    void Ratio(const QString& figure, double value, double base, double most, const char* unit, const QString& of) {
        // With a base of 100 ms and a most of 4, a value of 350 is held against 400 and noted as
        // 3.50 times the base.
        Row(figure, value, base * most, unit,
            QString("%1 x %2, at most %3").arg(value / base, 0, 'f', 2).arg(of).arg(most));
    }

    Rounds Repeat(const QString& trial) {
        Rounds rounds(kRounds);
        // One after another, so the rounds do not compete for the processor.
        for (QJsonObject& round : rounds) round = lab_.Trial(trial);
        return rounds;
    }

    // In turns, so that a change in the machine's load falls on all three alike.
    void Starts() {
        std::vector<double> bare, bareMemory, fresh, full;
        for (int start = 0; start < kStarts; ++start) {
            const auto [milliseconds, megabytes] = lab_.StartBareWindow();
            bare.push_back(milliseconds);
            bareMemory.push_back(megabytes);
            fresh.push_back(lab_.StartGame(Lab::Save::Fresh).milliseconds);
            full.push_back(lab_.StartGame(Lab::Save::Full).milliseconds);
        }
        // Scenes compares its times and its peak memory with these medians.
        bare_ = {Median(bare), Median(bareMemory)};
        std::printf("The bare window: %.1f ms to its first frame, %.1f MB.\n\n", bare_.milliseconds, bare_.megabytes);
        std::printf("%-48s %11s %11s\n", "figure", "measured", "at most");
        Ratio("start to first frame", Median(fresh), bare_.milliseconds, kStartTimesBare, "ms", "the bare window");
        Ratio("the same with everything answered", Median(full), Median(fresh), kFullSaveTimesFresh, "ms",
              "a fresh save");
    }

    void Scenes() {
        const Rounds tours = Repeat("scenes");
        Rounds changes;
        // Each tour holds an object of scene names and times; taking these out lets MedianOf treat
        // scenes like any other key.
        for (const QJsonObject& tour : tours) changes.push_back(tour["changes"].toObject());
        std::map<double, QString> byTime;
        // Keyed by time, the map ends with the slowest scene. Medians of 40, 55 and 40 ms leave
        // two entries, as equal times share one, but the largest is still the last. The median is
        // taken per scene first, so one slow round does not name the slowest.
        for (const QString& scene : changes.front().keys()) byTime[MedianOf(changes, scene)] = scene;

        const auto& [milliseconds, slowest] = *byTime.rbegin();
        Ratio(QString("slowest of %1 scene changes (%2)").arg(changes.front().size()).arg(slowest), milliseconds,
              bare_.milliseconds, kSceneChangeTimesBare, "ms", "the bare window");
        Ratio("peak memory over all scenes", MedianOf(tours, "peak"), bare_.megabytes, kMemoryTimesBare, "MB",
              "the bare window");
    }

    void DrawnFrames(const QString& where, const Rounds& rounds) {
        // Only the 99th percentile is judged; the median and the worst frame are there to explain
        // it.
        Row("a drawn frame, 99th percentile, " + where, MedianOf(rounds, "drawn"), kFrameMilliseconds, "ms",
            QString::asprintf("%.0f frames, median %.2f ms, worst %.1f ms", MedianOf(rounds, "frames"),
                              MedianOf(rounds, "usual"), MedianOf(rounds, "worst")));
    }

    void Frames() {
        const Rounds matches = Repeat("match");
        Row("game logic, 99th percentile, a match", MedianOf(matches, "logic"), kLogicMilliseconds, "ms");
        DrawnFrames("a match", matches);
        // Each round replays the match before it, so the first is the one that paints what no trial has shown yet.
        QStringList each;
        for (const QJsonObject& match : matches) each << QString::number(match["worstLater"].toDouble(), 'f', 1);
        // The median keeps one slow round from deciding: 50, 20 and 21 ms are judged as 21. The
        // note lists all rounds, so the slow one stays visible.
        Row("worst drawn frame of a match, first ones aside", MedianOf(matches, "worstLater"), kWorstFrameMilliseconds,
            "ms", "rounds: " + each.join(", ") + " ms; each scene's first frame is its change");
        DrawnFrames("scrolling cards", Repeat("cards"));
        DrawnFrames("lists opening", Repeat("lists"));
    }

    void Endurance() {
        // A single trial gives both figures, so the growth is measured within one process. After
        // 200 MB for the few matches, the many may reach 210.
        const QJsonObject memory = lab_.Trial("matches");
        Ratio(QString("memory after %1 matches").arg(kManyMatches), memory["many"].toDouble(), memory["few"].toDouble(),
              kMemoryGrowth, "MB", QString("that after %1").arg(kFewMatches));
    }

    void Minimised() {
        const QJsonObject idle = lab_.Trial("minimised");
        const QString figure = QString("minimised for %1 s: ").arg(kMinimisedTime.count());
        // The limit is 0, so a single frame drawn while minimised is a miss.
        Row(figure + "frames drawn", idle["frames"].toDouble(), 0, "");
        // The limit grows with the time spent minimised: a thousandth of it, so 10 s would allow
        // 10 ms.
        Row(figure + "processor time", idle["cpu"].toDouble(),
            std::chrono::duration<double, std::milli>(kMinimisedTime).count() * kIdleShareOfCpu, "ms");
    }

    Lab lab_;
    Lab::Start bare_{};
    bool isAllMet_ = true;
};

}  // namespace

bool MeasureAndReport() {
    // Building the report builds its lab, which fills the save to copy, so that trial runs before
    // the first line is printed.
    return Report().Run();
}

}  // namespace tollivar
