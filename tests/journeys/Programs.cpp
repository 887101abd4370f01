/*
 * Runs a program from the tests' own folder, hands it all its input at once and collects its exit
 * code and output. Blank lines are dropped, so the number of lines counts only those with text.
 */
#include "journeys/Programs.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

namespace tollivar {

Outcome RunProgram(const QString& name, const QStringList& arguments, const QStringList& input,
                   const QProcessEnvironment& environment) {
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    for (const QString& line : input) program.write(line.toUtf8() + '\n');
    // A program that reads until its input ends would otherwise wait for more, up to the limit of
    // two minutes below.
    program.closeWriteChannel();
    EXPECT_TRUE(program.waitForFinished(120'000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    const auto lines = [](const QByteArray& bytes) { return QString::fromUtf8(bytes).split('\n', Qt::SkipEmptyParts); };
    return {program.exitCode(), lines(program.readAllStandardOutput()), lines(program.readAllStandardError())};
}

}  // namespace tollivar
