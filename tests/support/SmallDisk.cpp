/*
 * Runs the calling test a second time in a child process with its own mount namespace, where a
 * tmpfs of limited size can be mounted. OnSmallDisk is thus entered twice: the outer call starts
 * the child and gives no folder, while the inner one finds the folder in the environment, mounts
 * on it and returns it. A test does its work only when it gets a folder and returns otherwise.
 * FillWithPictures uses up whatever room a folder has.
 */
#include "support/SmallDisk.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>

namespace tollivar {
namespace {

constexpr auto kFolderVariable = "TOLLIVAR_SMALL_DISK";
constexpr int kChildMilliseconds = 240'000;  // the journeys are slower under the sanitizers

// GTEST_SKIP returns from the function it stands in and so needs a void one, which OnSmallDisk is
// not.
void Skip(const QString& reason) {
    GTEST_SKIP() << reason.toStdString();
}

// The child gets the same rights inside as this process has outside: enough to mount a tmpfs there and no more.
const QStringList kUnshare{"--map-root-user", "--mount"};

// Tries it with a command that does nothing, since having the program does not mean that the
// system permits namespaces. A program that cannot be started counts as a no too.
bool CanUnshare() {
    QProcess probe;
    probe.start("unshare", kUnshare + QStringList{"true"});
    return probe.waitForFinished() && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
}

}  // namespace

std::optional<QString> OnSmallDisk(qint64 bytes) {
    // The variable marks the child. It is checked before anything else, or each child would start
    // another.
    if (qEnvironmentVariableIsSet(kFolderVariable)) {
        const QByteArray folder = qgetenv(kFolderVariable);
        const QByteArray size = "size=" + QByteArray::number(bytes);
        if (mount("tmpfs", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, size.constData()) != 0) {
            ADD_FAILURE() << "cannot mount a tmpfs on " << folder.constData() << ": " << std::strerror(errno);
            return std::nullopt;
        }
        return QString::fromLocal8Bit(folder);
    }

    if (!CanUnshare()) {
        Skip("unshare --map-root-user --mount cannot make namespaces here, and a small file system needs them");
        return std::nullopt;
    }
    // Made here, and so removed here once the child's namespace, and the tmpfs in it, has gone.
    const QTemporaryDir folder;
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kFolderVariable, folder.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start("unshare",
                kUnshare + QStringList{QCoreApplication::applicationFilePath(),
                                       QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    const bool isFinished = child.waitForFinished(kChildMilliseconds);
    const QByteArray output = child.readAll();
    if (!isFinished) {
        child.kill();
        child.waitForFinished();
        ADD_FAILURE() << "the run on a small disk did not finish:\n" << output.toStdString();
    } else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
               !output.contains("[       OK ]")) {
        // Also reached with exit code 0 when no OK line was printed, as after a skip or a filter
        // that matched no test.
        ADD_FAILURE() << "the run on a small disk failed:\n" << output.toStdString();
    }
    // The work was done in the child, so the outer test has no folder to use and merely carries
    // any failure.
    return std::nullopt;
}

void FillWithPictures(const QString& folder) {
    ASSERT_TRUE(QDir().mkpath(folder));
    int made = 0;
    // Large pictures first, then smaller ones into what room is left.
    for (qint64 bytes = qint64{1} << 20; bytes >= 1024; bytes /= 4) {
        // Six sizes, from 1 MiB down by quarters to 1 KiB, each repeated until a write fails.
        for (;;) {
            // The counter runs on across the sizes, so no picture overwrites an earlier one.
            const QByteArray name = QCryptographicHash::hash(QByteArray::number(++made), QCryptographicHash::Sha1);
            QFile file(folder + '/' + QString::fromLatin1(name.toHex()) + ".picture");
            // Without a buffer, the write itself meets the full disk and reports it.
            const bool isWritten = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                                   file.write(QByteArray(bytes, 'p')) == bytes && file.flush();
            file.close();
            if (!isWritten) {
                // What was written of the failed picture is given back, as room for the smaller
                // ones.
                file.remove();
                break;
            }
        }
    }
}

}  // namespace tollivar
