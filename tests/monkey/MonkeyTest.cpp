/*
 * Runs the separate monkey program with given arguments and fails unless it ends normally with
 * success; one test also compares the output of two equal runs.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "support/Printers.h"

namespace tollivar {
namespace {

// Gives what it printed.
QString RunMonkey(const QString& arguments) {
    QProcess program;
    // Errors go straight to the test's own output, so the captured text is the standard output
    // alone.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationDirPath() + "/tollivar-monkey", arguments.split(' '));
    // -1 waits without a time limit, as the default of 30 seconds could cut a long run short.
    EXPECT_TRUE(program.waitForFinished(-1));
    EXPECT_TRUE(program.exitStatus() == QProcess::NormalExit && program.exitCode() == EXIT_SUCCESS);
    return program.readAllStandardOutput();
}

TEST(Monkey, FindsNoFaultInAnyMixOfSaveNetworkAndSeason) {
    RunMonkey("play --seeds 12 --inputs 80");
}

// In two processes, whose addresses, hash seeds and timing differ.
TEST(Monkey, TheSameSeedGivesTheSameSaveAndJournal) {
    const QString play = "play --seed 7 --seeds 1 --inputs 600";
    const QString first = RunMonkey(play);
    EXPECT_TRUE(first.contains("ResultDetail")) << "too short to finish a match: " << first.toStdString();
    EXPECT_EQ(RunMonkey(play), first);
}

TEST(Monkey, AKilledGameLeavesAWholeStep) {
    RunMonkey("kill --seed 6 --seeds 2 --kills 4");
}

}  // namespace
}  // namespace tollivar
