/*
 * Starts programs as child processes on a made-up screen and measures them or collects their
 * results. Construction writes the screen's description and has a trial fill the save that later
 * runs copy. Starts are timed from outside, by watching the child's log for its first frame;
 * trials run this same program again and hand their figures back as JSON on standard output.
 */
#include "bench/Lab.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>

#include "app/Options.h"
#include "bench/Timing.h"

namespace tollivar {
namespace {

// The game takes nine tenths of this height, which makes its window 540 by 960.
constexpr char kScreen[] = R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1067,
                                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";

}  // namespace

Lab::Lab() {
    QFile screen(folder_.filePath("screen.json"));
    if (!screen.open(QIODevice::WriteOnly) || screen.write(kScreen) < 0) throw StartError(screen.errorString());
    // Closing writes out what is buffered, so the children find the whole description.
    screen.close();
    environment_.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.fileName());
    environment_.insert("QT_QUICK_BACKEND", "software");
    environment_.insert("PULSE_SERVER", "unix:/dev/null");  // nobody wants to hear a benchmark
    // Comes last, because the child already needs the environment set above.
    TrialOn("fill", folder_.filePath("full"));
}

Lab::Start Lab::StartBareWindow() const {
    return TimeStart("tollivar-bare-window", {});
}

Lab::Start Lab::StartGame(Save save) {
    return TimeStart("tollivar", {"--data-dir", NewDataDir(save)});
}

QJsonObject Lab::Trial(const QString& name) {
    const QString dataDir = NewDataDir(Save::Full);
    // The cache folder must exist before the link can be made in it. The data folder is new for
    // each trial; only the pictures behind the link carry over.
    if (!QDir().mkpath(folder_.filePath("pictures")) || !QDir().mkpath(dataDir + "/cache") ||
        !QFile::link(folder_.filePath("pictures"), dataDir + "/cache/pictures")) {
        throw StartError("cannot share the pictures between trials in " + folder_.path());
    }
    return TrialOn(name, dataDir);
}

QString Lab::NewDataDir(Save save) {
    // Folders are numbered 1, 2, 3 and so on and never used twice, so what one run saves cannot
    // change where the next begins.
    QString dataDir = folder_.filePath(QString::number(++dataDirs_));
    QDir().mkpath(dataDir);
    if (save == Save::Fresh) return dataDir;
    // Only files directly in the folder are copied; its subfolders stay behind.
    for (const QFileInfo& file : QDir(folder_.filePath("full")).entryInfoList(QDir::Files)) {
        QFile::copy(file.filePath(), dataDir + '/' + file.fileName());
    }
    return dataDir;
}

// Qt's own log tells when a frame is done, so the game runs exactly as it is shipped.
Lab::Start Lab::TimeStart(const QString& program, const QStringList& arguments) const {
    QProcessEnvironment environment = environment_;
    environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    environment.insert("QT_FORCE_STDERR_LOGGING", "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setReadChannel(QProcess::StandardError);

    const Stopwatch watch;
    child.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    // The whole log so far is searched, since the words may arrive split over two reads. Waiting
    // fails when the child ends or stays silent too long, and the log then goes into the error.
    for (QByteArray log; !log.contains("Frame rendered"); log += child.readAll()) {
        if (!child.waitForReadyRead()) throw StartError(program + " drew no frame: " + log + child.errorString());
    }
    // Both figures are looked up by process id, so they are read before the child is killed.
    const Start start{CountsCpuTime() ? CpuMilliseconds(child.processId()) : watch.Milliseconds(),
                      PeakMegabytes(child.processId())};
    child.kill();
    child.waitForFinished();
    return start;
}

QJsonObject Lab::TrialOn(const QString& name, const QString& dataDir) const {
    QProcess child;
    child.setProcessEnvironment(environment_);
    // Messages pass through to this program's own error stream, which keeps them out of the JSON.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--trial", name, "--data-dir", dataDir});
    // No time limit, as trials may be long. A crash counts as a failure as much as an exit code
    // other than 0 does.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        throw StartError(QString(R"(the trial "%1" failed)").arg(name));
    }
    return QJsonDocument::fromJson(child.readAll()).object();
}

}  // namespace tollivar
