/*
 * Tests that saved values survive restarts, kills, damage and a full disk. The Save fixture gives
 * each test its own folder; OnDisk reads the file through a separate connection, so it sees what
 * was committed, while the store's getters also show what is still pending. BuyLevel changes two
 * values in one Step, and comparing PAID with LEVEL tells whether steps stay whole. StartBuyer and
 * Kill run the same purchases in a process that can be killed at some point on the way.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "engine/DiskRoom.h"
#include "engine/Step.h"
#include "platform/Database.h"
#include "support/FullDisk.h"
#include "support/Printers.h"
#include "support/SmallDisk.h"

namespace tollivar {
namespace {

using Opening = PreferenceStore::Opening;

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Save : public testing::Test {
protected:
    // What another program would find in the file.
    std::optional<std::int64_t> OnDisk(const QString& key) const {
        std::optional<std::int64_t> value;
        Database(file).Query("SELECT value FROM prefs WHERE key = ?", {key},
                             [&](const Database::Row& row) { value = row.Integer(0); });
        return value;
    }

    // Another process, which buys level after level. Returns once it has bought the first.
    pid_t StartBuyer() const {
        // The pipe carries one byte, which the child sends once the first level is bought.
        int started[2];
        if (pipe(started) != 0) std::abort();
        const pid_t child = fork();
        if (child < 0) std::abort();
        if (child == 0) {
            alarm(60);  // never outlives a test that went wrong
            // Opened after the fork, so the child has a store of its own and shares none with the
            // parent.
            PreferenceStore store(folder.path());
            for (bool isFirst = true;; isFirst = false) {
                BuyLevel(store);
                if (isFirst && write(started[1], "!", 1) != 1) _exit(1);
            }
        }
        // With the parent's writing end closed, `read` gives 0 if the child dies early. Left open,
        // it would wait forever.
        close(started[1]);
        char mark = 0;
        EXPECT_EQ(read(started[0], &mark, 1), 1);
        close(started[0]);
        return child;
    }

    static void BuyLevel(PreferenceStore& store) {
        const Step step;
        store.SetInt("PAID", store.GetInt("PAID") + 1);
        // Widens the gap between the two writes, so that a kill is likelier to land inside the
        // step.
        usleep(200);
        store.SetInt("LEVEL", store.GetInt("LEVEL") + 1);
    }

    static void Kill(pid_t child) {
        // SIGKILL cannot be caught, so the child's store gets no chance to close. Waiting makes
        // sure that the process is gone before the file is opened again.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }

    QTemporaryDir folder;
    // Initialised from `folder`, which must therefore be declared first.
    QString file = folder.filePath("save.db");
};

TEST_F(Save, KeepsIntsAndTextsApartAcrossStarts) {
    {
        // Closed at the brace, since a second store on the same folder would find it in use.
        PreferenceStore store(folder.path());
        store.SetInt("TICKET", -7);
        store.SetString("NICKNAME", "熊'\"🐻");
        store.SetString("DIGITS", "007");
    }
    const PreferenceStore store(folder.path());
    EXPECT_EQ(store.HowItOpened(), Opening::Fine);
    EXPECT_EQ(store.GetInt("TICKET"), -7);
    EXPECT_EQ(store.GetString("NICKNAME"), "熊'\"🐻");
    EXPECT_EQ(store.GetString("DIGITS"), "007");
    // A text is not turned into a number: the default 3 comes back, not 7.
    EXPECT_EQ(store.GetInt("DIGITS", 3), 3);
}

TEST_F(Save, CommitsWhenTheOutermostStepEndsOrAtOnceOutsideOne) {
    PreferenceStore store(folder.path());
    store.SetInt("PAID", 5);
    EXPECT_EQ(OnDisk("PAID"), 5);
    {
        const Step outer;
        // BuyLevel's own Step is nested here, so its end commits nothing: the store says 6 while
        // the disk still says 5.
        BuyLevel(store);
        EXPECT_EQ(store.GetInt("PAID"), 6);
        EXPECT_EQ(OnDisk("PAID"), 5);
    }
    EXPECT_EQ(OnDisk("PAID"), 6);
}

TEST_F(Save, AKilledGameLeavesWholeStepsAndNoLock) {
    int level = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t buyer = StartBuyer();
        EXPECT_EQ(PreferenceStore(folder.path()).HowItOpened(), Opening::InUse);
        // Waits from 0 to 8,030 microseconds, so that the kills fall at different points of a
        // purchase.
        usleep(round * 730);
        Kill(buyer);

        const PreferenceStore store(folder.path());
        EXPECT_EQ(store.HowItOpened(), Opening::Fine);
        EXPECT_EQ(store.GetInt("PAID"), store.GetInt("LEVEL"));
        // StartBuyer returned after one purchase, so each round must add at least one level.
        EXPECT_GT(store.GetInt("LEVEL"), level);
        level = store.GetInt("LEVEL");
    }
}

TEST_F(Save, ASecondCopyWritesNothing) {
    const PreferenceStore first(folder.path());
    PreferenceStore second(folder.path());
    second.SetInt("TICKET", 1);
    EXPECT_FALSE(second.Commit());
    EXPECT_EQ(OnDisk("TICKET"), std::nullopt);
}

TEST_F(Save, ADamagedFileIsSetAsideAsItWas) {
    std::map<QString, QByteArray> setAside;
    for (const qint64 offset : {0, 4096, 8192}) {  // the header, the table, its index
        PreferenceStore(folder.path()).SetInt("TICKET", 9);
        QFile damage(file);
        ASSERT_TRUE(damage.open(QIODevice::ReadWrite) && damage.seek(offset));
        damage.write(QByteArray(200, 'x'));
        damage.close();
        const QByteArray damaged = Contents(file);

        PreferenceStore store(folder.path());
        EXPECT_EQ(store.HowItOpened(), Opening::SetAside) << offset;
        EXPECT_FALSE(store.HasKey("TICKET"));
        store.SetInt("LEVEL", 1);
        EXPECT_EQ(OnDisk("LEVEL"), 1);
        // Keyed by path, so three entries show that no copy took another's name.
        setAside[store.SetAsidePath()] = damaged;
    }
    EXPECT_EQ(setAside.size(), 3u);
    for (const auto& [path, bytes] : setAside) EXPECT_TRUE(Contents(path) == bytes) << path.toStdString();
}

TEST_F(Save, ADamagedIndexCostsNoValueAndNoLaterWrite) {
    // In the key's index entry: its first letter, and the byte before, which says how the row's number is stored.
    for (const int offset : {0, -1}) {
        QFile::remove(file);
        PreferenceStore(folder.path()).SetInt("TICKET", 1);
        PreferenceStore(folder.path()).SetInt("LEVEL", 9);
        const QByteArray bytes = Contents(file);
        QFile damaged(file);
        // The key stands in the table and again in its index, which lies later in the file, so the
        // last match is the index entry. `flush` gets the byte to the file while `damaged` is
        // still open.
        ASSERT_TRUE(damaged.open(QIODevice::ReadWrite) && damaged.seek(bytes.lastIndexOf("TICKET") + offset) &&
                    damaged.putChar('W') && damaged.flush());

        PreferenceStore(folder.path()).SetInt("TICKET", 2);
        const PreferenceStore store(folder.path());
        EXPECT_EQ(store.GetInt("TICKET"), 2) << offset;
        EXPECT_EQ(store.GetInt("LEVEL"), 9) << offset;
    }
}

TEST_F(Save, AFailedWriteIsReportedOnceAndTriedAgainAfterTheNextStep) {
    PreferenceStore store(folder.path());
    const Lifetime lifetime;
    QStringList reports;
    store.WriteFailed.Subscribe(lifetime, [&] { reports << "failed"; });
    store.WriteRecovered.Subscribe(lifetime, [&] { reports << "recovered"; });
    {
        const FullDisk full;
        BuyLevel(store);
        BuyLevel(store);
    }
    EXPECT_TRUE(store.IsFailing());
    EXPECT_EQ(OnDisk("PAID"), std::nullopt);

    // An empty step: its end alone brings on the new attempt, which writes both purchases.
    Step{};
    EXPECT_EQ(OnDisk("PAID"), 2);
    EXPECT_EQ(OnDisk("LEVEL"), 2);
    EXPECT_EQ(reports.join(' '), "failed recovered");
}

TEST_F(Save, StartingOnAFullDiskIsNotMistakenForDamage) {
    for (const int level : {0, 1}) {  // with no save yet, then with one
        // Held in an optional so that the disk can be freed while the store lives on.
        std::optional<FullDisk> full(std::in_place);
        PreferenceStore store(folder.path());
        BuyLevel(store);
        const bool wasFailing = store.IsFailing();
        full.reset();

        EXPECT_TRUE(wasFailing);
        EXPECT_EQ(store.HowItOpened(), Opening::Fine);
        // BuyLevel counts up from what was loaded: 0 to 1 in the first round, 1 to 2 in the
        // second. The Commit below saves the value for the next round.
        EXPECT_EQ(store.GetInt("LEVEL"), level + 1);
        EXPECT_TRUE(store.Commit());
    }
    EXPECT_EQ(OnDisk("LEVEL"), 2);
}

// The kept pictures may fill the disk, and then give back their room; the notice is for a disk full of anything else.
TEST(SaveOnASmallDisk, TakesTheRoomThatACacheGivesBack) {
    const std::optional<QString> disk = OnSmallDisk(1 << 20);
    if (!disk) return;
    for (const bool isCache : {true, false}) {
        PreferenceStore store(*disk + (isCache ? "/beside-a-cache" : "/beside-other-files"));
        const QString filler = *disk + "/filler";
        FillWithPictures(filler);
        const Lifetime lifetime;
        // The lender answers true only when there were pictures and they could be removed.
        if (isCache)
            DiskRoom::Lend(lifetime, [&] { return QDir(filler).exists() && QDir(filler).removeRecursively(); });
        int failures = 0;
        store.WriteFailed.Subscribe(lifetime, [&] { ++failures; });

        // Sixty kilobytes, which the write-ahead log has no room for.
        store.SetString("NICKNAME", QString(20'000, u'熊'));
        // 20,000 characters of three bytes each make 60,000 bytes. They fit once the lender has
        // cleared the pictures, and then no failure is reported.
        EXPECT_EQ(failures, isCache ? 0 : 1) << isCache;
        EXPECT_EQ(store.IsFailing(), !isCache) << isCache;
        QDir(filler).removeRecursively();
    }
}

}  // namespace
}  // namespace tollivar
