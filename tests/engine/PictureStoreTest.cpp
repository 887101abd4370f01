#include "engine/PictureStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <csignal>
#include <cstdio>
#include <functional>

#include "engine/Sprites.h"
#include "support/FullDisk.h"
#include "support/InTime.h"
#include "support/SmallDisk.h"

namespace tollivar {
namespace {

constexpr qint64 kRoomy = qint64{64} << 20;

// A few shapes at the edges of what a painting leaves: see-through, half see-through and solid pixels.
QImage Painted(QSize pixels, QColor colour) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(QPointF(), pixels).adjusted(1.5, 1.5, -1.5, -1.5));
    return image;
}

bool IsSameToTheByte(const QImage& one, const QImage& other) {
    return one.format() == other.format() && one.size() == other.size() && one.sizeInBytes() == other.sizeInBytes() &&
           std::equal(one.constBits(), one.constBits() + one.sizeInBytes(), other.constBits());
}

QStringList Files(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::Files);
}

// Links, pipes and folders too.
QStringList Everything(const QTemporaryDir& folder) {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

// The name of the file that keeps the picture, which the tests put other things in the place of.
QString NameOf(const QString& key) {
    const QTemporaryDir scratch;
    PictureStore(scratch.path(), "1", kRoomy, 0).Store(key, Painted({4, 4}, Qt::red));
    return Files(scratch).value(0);
}

// Where this process writes the picture before it takes its place, and where earlier versions wrote it.
QStringList PartsOf(const QString& name) {
    return {name + ".part", name + '.' + QString::number(getpid()) + ".part"};
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void Link(const QString& target, const QString& link) {
    ASSERT_EQ(symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0)
        << link.toStdString();
}

TEST(PictureStore, GivesBackExactlyWhatItKept) {
    const QTemporaryDir folder;
    PictureStore store(folder.path(), "1", kRoomy, 0);
    QImage opaque(37, 23, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(QColor(18, 63, 82));
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    const QImage shaded = Painted({101, 57}, QColor(232, 68, 58, 180));

    store.Store("opaque", opaque);
    store.Store("shaded", shaded);
    EXPECT_TRUE(IsSameToTheByte(store.Load("opaque"), opaque));
    EXPECT_TRUE(IsSameToTheByte(PictureStore(folder.path(), "1", kRoomy, 0).Load("shaded"), shaded));
    EXPECT_TRUE(store.Load("unknown").isNull());
}

TEST(PictureStore, KnowsNothingThatAnotherVersionOfTheArtKept) {
    const QTemporaryDir folder;
    PictureStore(folder.path(), "1", kRoomy, 0).Store("Stage/backdrop", Painted({40, 40}, Qt::red));
    EXPECT_TRUE(PictureStore(folder.path(), "2", kRoomy, 0).Load("Stage/backdrop").isNull());
}

TEST(PictureStore, RemovesADamagedPictureSoThatItIsKeptAfresh) {
    const QImage picture = Painted({64, 48}, Qt::blue);
    const std::vector<std::pair<const char*, std::function<void(QByteArray&)>>> damages{
        {"emptied", [](QByteArray& bytes) { bytes.clear(); }},
        {"cut short", [](QByteArray& bytes) { bytes.chop(1); }},
        {"cut in its header", [](QByteArray& bytes) { bytes.truncate(20); }},
        {"lengthened", [](QByteArray& bytes) { bytes.append('\0'); }},
        {"a pixel changed", [](QByteArray& bytes) { bytes[bytes.size() - 700] ^= 0x10; }},
        {"another kind of file", [](QByteArray& bytes) { bytes[0] = 'X'; }},
        {"a size changed", [](QByteArray& bytes) { bytes[11] ^= 0x01; }},
        {"the format changed", [](QByteArray& bytes) { bytes[19] ^= 0x02; }},  // to the other one that it takes
        {"the key changed", [](QByteArray& bytes) { bytes[bytes.indexOf("Icon/back")] = 'X'; }},
    };
    for (const auto& [damage, change] : damages) {
        const QTemporaryDir folder;
        PictureStore store(folder.path(), "1", kRoomy, 0);
        store.Store("Icon/back", picture);
        ASSERT_EQ(Files(folder).size(), 1);
        QFile file(folder.filePath(Files(folder).first()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        change(bytes);
        file.resize(0);
        file.write(bytes);
        file.close();

        EXPECT_TRUE(store.Load("Icon/back").isNull()) << damage;
        EXPECT_TRUE(Files(folder).isEmpty()) << damage;
        store.Store("Icon/back", picture);
        EXPECT_TRUE(IsSameToTheByte(store.Load("Icon/back"), picture)) << damage;
    }
}

TEST(PictureStore, LetsTheLeastRecentlyUsedGoToStayWithinItsBound) {
    const QTemporaryDir folder;
    const QImage picture = Painted({100, 100}, Qt::green);  // 40,000 bytes of pixels and a short header
    PictureStore store(folder.path(), "1", 130'000, 0);
    store.Store("first", picture);
    store.Store("second", picture);
    store.Store("third", picture);
    ASSERT_FALSE(store.Load("first").isNull());

    store.Store("fourth", picture);
    EXPECT_TRUE(store.Load("second").isNull());
    for (const char* kept : {"first", "third", "fourth"}) EXPECT_FALSE(store.Load(kept).isNull()) << kept;
    EXPECT_LE(store.Bytes(), 130'000);
    EXPECT_EQ(Files(folder).size(), 3);

    // A later run with less room goes by the same uses.
    PictureStore smaller(folder.path(), "1", 90'000, 0);
    smaller.Store("fifth", picture);
    EXPECT_EQ(Files(folder).size(), 2);
    EXPECT_FALSE(smaller.Load("fourth").isNull());
    EXPECT_FALSE(smaller.Load("fifth").isNull());
    EXPECT_TRUE(smaller.Load("first").isNull());

    // Nor is a picture larger than the whole bound kept.
    smaller.Store("huge", Painted({200, 200}, Qt::green));
    EXPECT_TRUE(smaller.Load("huge").isNull());
}

TEST(PictureStore, ClearsAwayWhatAWriteCutShortLeft) {
    const QTemporaryDir folder;
    QFile left(folder.filePath(NameOf("Icon/next") + ".part"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("half a picture");
    left.close();
    PictureStore store(folder.path(), "1", kRoomy, 0);
    store.Store("Icon/back", Painted({10, 10}, Qt::red));
    EXPECT_FALSE(left.exists());
    EXPECT_EQ(Files(folder).size(), 1);
}

// As another copy of the game that shares the folder leaves it while it writes a picture.
TEST(PictureStore, LeavesThePartFileOfAWriterThatStillRunsBe) {
    const QTemporaryDir folder;
    const pid_t writer = fork();
    if (writer == 0) {
        pause();
        _exit(0);
    }
    ASSERT_GT(writer, 0);
    const QString part = folder.filePath(NameOf("Icon/back") + '.' + QString::number(writer) + ".part");
    WriteFile(part, "half a picture");
    const QImage picture = Painted({10, 10}, Qt::red);
    PictureStore(folder.path(), "1", kRoomy, 0).Store("Icon/next", picture);
    EXPECT_EQ(Contents(part), "half a picture");

    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    PictureStore(folder.path(), "1", kRoomy, 0).Store("Icon/next", picture);
    EXPECT_FALSE(QFile::exists(part)) << "once the writer has gone";
}

// In a folder that a link leads to, as one that is shared, the store may be among other files, even some whose names
// are much like its own: only its own leftovers go.
TEST(PictureStore, LetsGoOfNoFileButItsOwnLeftovers) {
    const QString picture = NameOf("Icon/back");
    const QString hex = picture.chopped(QString(".picture").size());
    const pid_t gone = fork();
    if (gone == 0) _exit(0);
    ASSERT_GT(gone, 0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const QString writer = QString::number(gone);
    const QStringList others{
        "0.picture.part",
        "cafe.picture.notes.part",
        hex.first(39) + ".picture.part",
        hex + "0.picture.part",
        hex.toUpper() + ".picture.part",
        "x" + picture + ".part",
        picture + "s.part",
        picture + ".notes.part",
        picture + "..part",
        picture + '.' + writer + "..part",
        picture + ".0.part",
        picture + ".0" + writer + ".part",
        picture + ".-" + writer + ".part",
        picture + ".+" + writer + ".part",
        picture + ".4194304.part",
        picture + ".99999999999.part",
        picture + '.' + writer + ".0.part",
        picture + '.' + writer + ".4.part",
        picture + '.' + writer + ".01.part",
        picture + '.' + writer + ".1.1.part",
        picture + '.' + writer + ".1.part.part",
        picture + '.' + writer + ".part~",
        picture + '.' + writer,
        picture + ".part.bak",
        ".picture.part",
    };
    const QStringList leftovers{
        picture + ".part",
        picture + '.' + writer + ".part",
        picture + '.' + writer + ".1.part",
        picture + '.' + writer + ".3.part",
        picture + ".4194303.part",  // the highest id that a writer can have, and none runs with it here
        picture + '.' + QString::number(getpid()) + ".part",
    };
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shared")));
    Link(folder.filePath("shared"), folder.filePath("pictures"));
    for (const QString& name : others + leftovers) WriteFile(folder.filePath("shared/" + name), name.toUtf8());

    PictureStore(folder.filePath("pictures"), "1", kRoomy, 0).Store("Icon/next", Painted({10, 10}, Qt::red));
    for (const QString& name : others) {
        EXPECT_EQ(Contents(folder.filePath("shared/" + name)), name.toUtf8()) << name.toStdString();
    }
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFile::exists(folder.filePath("shared/" + name))) << name.toStdString();
}

// A folder is never gone into: one that is empty goes, and one that holds anything stays as it is, with the picture
// painted afresh each time.
TEST(PictureStore, RebuildsAPictureWhosePlaceAFolderTook) {
    const QImage picture = Painted({10, 10}, Qt::red);
    for (const bool isEmpty : {true, false}) {
        const QTemporaryDir folder;
        const QString file = folder.filePath(NameOf("Icon/back"));
        ASSERT_TRUE(QDir().mkpath(isEmpty ? file : file + "/inside"));
        if (!isEmpty) WriteFile(file + "/inside/drawing", "not the store's");
        PictureStore store(folder.path(), "1", kRoomy, 0);

        EXPECT_TRUE(store.Load("Icon/back").isNull()) << isEmpty;
        EXPECT_EQ(QFileInfo(file).isDir(), !isEmpty);
        store.Store("Icon/back", picture);
        if (isEmpty) {
            EXPECT_TRUE(IsSameToTheByte(store.Load("Icon/back"), picture));
        } else {
            EXPECT_TRUE(store.Load("Icon/back").isNull());
            EXPECT_EQ(Contents(file + "/inside/drawing"), "not the store's");
            EXPECT_EQ(Everything(folder), QStringList{QFileInfo(file).fileName()});
            EXPECT_FALSE(store.Empty());
            EXPECT_EQ(Contents(file + "/inside/drawing"), "not the store's");
        }
    }
}

TEST(PictureStore, KeepsAPictureWhosePartFilesFoldersTook) {
    const QImage picture = Painted({10, 10}, Qt::red);
    const QTemporaryDir folder;
    const QString name = NameOf("Icon/back");
    for (const QString& part : PartsOf(name)) {
        ASSERT_TRUE(QDir().mkpath(folder.filePath(part)));
        WriteFile(folder.filePath(part + "/drawing"), "not the store's");
    }
    PictureStore store(folder.path(), "1", kRoomy, 0);
    store.Store("Icon/back", picture);
    EXPECT_TRUE(IsSameToTheByte(store.Load("Icon/back"), picture));
    for (const QString& part : PartsOf(name))
        EXPECT_EQ(Contents(folder.filePath(part + "/drawing")), "not the store's");
}

// As the folder that several saves share.
TEST(PictureStore, KeepsPicturesInAFolderThatALinkLeadsTo) {
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir().mkpath(folder.filePath("shared")));
    Link(folder.filePath("shared"), folder.filePath("pictures"));
    const QImage picture = Painted({10, 10}, Qt::red);
    PictureStore(folder.filePath("pictures"), "1", kRoomy, 0).Store("Icon/back", picture);
    EXPECT_EQ(QDir(folder.filePath("shared")).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(IsSameToTheByte(PictureStore(folder.filePath("pictures"), "1", kRoomy, 0).Load("Icon/back"), picture));
}

TEST(PictureStore, KeepsNothingWhileTheDiskIsShortOfItsSpareRoom) {
    const QTemporaryDir folder;
    const QImage picture = Painted({40, 40}, Qt::red);
    PictureStore(folder.path(), "1", kRoomy, 0).Store("kept before", picture);
    ASSERT_EQ(Files(folder).size(), 1);
    struct statvfs disk {};
    ASSERT_EQ(statvfs(QFile::encodeName(folder.path()).constData(), &disk), 0);
    const qint64 moreThanFree = qint64(disk.f_bavail) * qint64(disk.f_frsize) + (qint64{1} << 40);

    PictureStore store(folder.path(), "1", kRoomy, moreThanFree);
    EXPECT_TRUE(Files(folder).isEmpty()) << "what was kept is given back at the start";
    store.Store("kept now", picture);
    EXPECT_TRUE(Everything(folder).isEmpty());
    EXPECT_TRUE(store.Load("kept now").isNull());

    // Nor is its folder made.
    PictureStore(folder.filePath("cache/pictures"), "1", kRoomy, moreThanFree).Store("kept now", picture);
    EXPECT_TRUE(Everything(folder).isEmpty());
}

// Whatever the link's name, in a picture's place or a part file's, and whatever the store does.
TEST(PictureStore, TouchesNothingThatALinkInItsFolderLeadsTo) {
    const QImage picture = Painted({10, 10}, Qt::red);
    const std::vector<std::pair<const char*, std::function<void(PictureStore&)>>> doings{
        {"loading",
         [](PictureStore& store) {
             EXPECT_TRUE(store.Load("Icon/back").isNull());
             EXPECT_TRUE(store.Load("Icon/next").isNull());
         }},
        {"storing",
         [&](PictureStore& store) {
             for (const char* key : {"Icon/back", "Icon/next"}) {
                 store.Store(key, picture);
                 EXPECT_TRUE(IsSameToTheByte(store.Load(key), picture)) << key;
             }
         }},
        {"reading what it holds", [](PictureStore& store) { EXPECT_EQ(store.Bytes(), 0); }},
        {"emptying", [](PictureStore& store) { EXPECT_FALSE(store.Empty()); }},
    };
    const QString back = NameOf("Icon/back"), next = NameOf("Icon/next");
    for (const auto& [doing, doIt] : doings) {
        const QTemporaryDir outside;
        ASSERT_TRUE(QDir().mkpath(outside.filePath("canary")));
        WriteFile(outside.filePath("canary/feather"), "feather");
        WriteFile(outside.filePath("save.db"), "the save");
        const QTemporaryDir folder;
        Link(outside.filePath("canary"), folder.filePath(back));
        Link(outside.filePath("save.db"), folder.filePath(next));
        for (const QString& part : PartsOf(back) + PartsOf(next)) {
            Link(outside.filePath("save.db"), folder.filePath(part));
        }
        WriteFile(folder.filePath("notes.txt"), "not the store's");

        PictureStore store(folder.path(), "1", kRoomy, 0);
        doIt(store);
        EXPECT_EQ(Contents(outside.filePath("canary/feather")), "feather") << doing;
        EXPECT_EQ(Contents(outside.filePath("save.db")), "the save") << doing;
        EXPECT_EQ(Contents(folder.filePath("notes.txt")), "not the store's") << doing;
    }
}

TEST(PictureStore, NeverWaitsOnAPipe) {
    const QImage picture = Painted({10, 10}, Qt::red);
    const QString name = NameOf("Icon/back");
    const std::vector<std::pair<const char*, std::function<QStringList()>>> places{
        {"in the picture's place", [&] { return QStringList{name}; }},
        {"at its part files", [&] { return PartsOf(name); }},  // of the process that writes
    };
    for (const auto& [place, paths] : places) {
        const QTemporaryDir folder;
        const bool isDone = SucceedsInTime([&, &paths = paths] {
            for (const QString& path : paths()) {
                if (mkfifo(QFile::encodeName(folder.filePath(path)).constData(), 0600) != 0) return false;
            }
            PictureStore store(folder.path(), "1", kRoomy, 0);
            if (!store.Load("Icon/back").isNull()) return false;
            store.Store("Icon/back", picture);
            return IsSameToTheByte(store.Load("Icon/back"), picture);
        });
        EXPECT_TRUE(isDone) << place;
        EXPECT_EQ(Everything(folder), QStringList{name}) << place;
    }
}

// A sparse file that promises a picture of 32768 × 32768, four gigabytes, is thrown away unread.
TEST(PictureStore, ThrowsAwayUnreadAFileThatPromisesAGiant) {
    const struct {
        const char* why;
        qint64 mostBytes;
        QSize asked;
    } giants[]{
        {"larger than the bound", kRoomy, {}},
        {"not the size asked for", qint64{8} << 30, {64, 48}},
    };
    for (const auto& giant : giants) {
        const QTemporaryDir folder;
        PictureStore store(folder.path(), "1", giant.mostBytes, 0);
        store.Store("Icon/back", Painted({64, 48}, Qt::blue));
        ASSERT_EQ(Files(folder).size(), 1);
        const QString path = folder.filePath(Files(folder).first());
        QByteArray header = Contents(path);
        header.chop(64 * 48 * 4);
        constexpr qint32 kSide = 32768;
        for (const auto& [at, value] : {std::pair{8, kSide}, {12, kSide}, {20, kSide * 4}}) {
            qToBigEndian<qint32>(value, header.data() + at);
        }
        QFile forged(path);
        ASSERT_TRUE(forged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(forged.write(header), header.size());
        ASSERT_TRUE(forged.resize(header.size() + qint64{kSide} * kSide * 4));
        forged.close();

        // In a child of its own, whose peak starts at what it holds now, so that each case has a peak of its own.
        const bool isThrownAway = SucceedsInTime([&, &giant = giant] {
            rusage before{}, after{};
            getrusage(RUSAGE_SELF, &before);
            QElapsedTimer loading;
            loading.start();
            const bool isNull =
                PictureStore(folder.path(), "1", giant.mostBytes, 0).Load("Icon/back", giant.asked).isNull();
            const qint64 milliseconds = loading.elapsed();
            getrusage(RUSAGE_SELF, &after);
            const long more = after.ru_maxrss - before.ru_maxrss;
            const bool isQuick = isNull && milliseconds < 500 && more < (256 << 10);
            if (!isQuick) {
                std::fprintf(stderr, "%s: %s in %lld ms, %ld kilobytes more at the peak\n", giant.why,
                             isNull ? "nothing" : "a picture", static_cast<long long>(milliseconds), more);
            }
            return isQuick;
        });
        EXPECT_TRUE(isThrownAway) << giant.why;
        EXPECT_TRUE(Files(folder).isEmpty()) << giant.why;
    }
}

// A forged file that says it is larger than it is: one larger than the bound goes, and a sparse one counts for what it
// holds.
TEST(PictureStore, LetsNoFileThatOverstatesItsSizeCrowdOutThePictures) {
    const struct {
        const char* why;
        qint64 size;
        bool isThrownAway;
    } liars[]{
        {"larger than the bound", qint64{4} << 30, true},
        {"within the bound but holding nothing", kRoomy - 100, false},
    };
    const QImage picture = Painted({10, 10}, Qt::red);
    for (const auto& [why, size, isThrownAway] : liars) {
        const QTemporaryDir folder;
        PictureStore(folder.path(), "1", kRoomy, 0).Store("kept", picture);
        QFile liar(folder.filePath(NameOf("liar")));
        ASSERT_TRUE(liar.open(QIODevice::WriteOnly));
        ASSERT_TRUE(liar.resize(size));
        liar.close();

        PictureStore store(folder.path(), "1", kRoomy, 0);
        store.Store("new", picture);
        EXPECT_EQ(liar.exists(), !isThrownAway) << why;
        EXPECT_TRUE(IsSameToTheByte(store.Load("kept"), picture)) << why;
        EXPECT_TRUE(IsSameToTheByte(store.Load("new"), picture)) << why;
    }
}

// The limit cuts a small picture and a larger one in their header or among their pixels. Each time a write() fails
// with EFBIG there, after what it could write, and what it left must not take the picture's place, as it did when the
// failure showed only at a buffered flush and close that went unchecked.
TEST(PictureStore, LeavesNothingInPlaceOfAWriteThatFailed) {
    const QImage small = Painted({10, 10}, Qt::red), large = Painted({200, 200}, Qt::red);
    const struct {
        const QImage& picture;
        rlim_t limit;
    } writes[]{{small, 0}, {small, 20}, {small, 300}, {large, 20}, {large, 100'000}};
    for (const auto& [picture, limit] : writes) {
        const QTemporaryDir folder;
        PictureStore store(folder.path(), "1", kRoomy, 0);
        {
            const SizeLimit cut(limit);
            store.Store("Icon/back", picture);
        }
        EXPECT_TRUE(Everything(folder).isEmpty()) << picture.width() << " at " << limit;
        EXPECT_TRUE(PictureStore(folder.path(), "1", kRoomy, 0).Load("Icon/back").isNull());
        store.Store("Icon/back", picture);
        EXPECT_TRUE(IsSameToTheByte(store.Load("Icon/back"), picture)) << picture.width() << " at " << limit;
    }

    // Nor does the limit end the game, as it ends a program that does not expect it.
    const QTemporaryDir folder;
    EXPECT_TRUE(SucceedsInTime([&] {
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 300;
        setrlimit(RLIMIT_FSIZE, &limit);
        PictureStore(folder.path(), "1", kRoomy, 0).Store("Icon/back", large);
        return true;
    }));
    EXPECT_TRUE(Everything(folder).isEmpty());
}

void Date(const QString& file, timespec time) {
    const timespec times[2]{time, time};
    ASSERT_EQ(utimensat(AT_FDCWD, QFile::encodeName(file).constData(), times, 0), 0) << file.toStdString();
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &info), 0);
    ASSERT_EQ(info.st_mtim.tv_sec, time.tv_sec) << "the file system keeps no such date";
}

timespec SecondsFromNow(qint64 seconds) {
    timespec time{};
    clock_gettime(CLOCK_REALTIME, &time);
    time.tv_sec += seconds;
    return time;
}

// Of three pictures used an hour ago, the first is dated as given: a fourth that needs room lets that one go.
void ExpectTheFirstToGoWhenDated(const QString& folder, timespec date) {
    const QImage picture = Painted({100, 100}, Qt::green);  // 40,000 bytes of pixels and a short header
    {
        PictureStore store(folder, "1", 130'000, 0);
        for (const char* key : {"first", "second", "third"}) store.Store(key, picture);
    }
    for (const char* key : {"second", "third"}) Date(folder + '/' + NameOf(key), SecondsFromNow(-3600));
    Date(folder + '/' + NameOf("first"), date);

    PictureStore store(folder, "1", 130'000, 0);
    store.Store("fourth", picture);
    EXPECT_TRUE(store.Load("first").isNull());
    for (const char* kept : {"second", "third", "fourth"}) EXPECT_FALSE(store.Load(kept).isNull()) << kept;
}

// As a clock that once ran a year ahead dated it.
TEST(PictureStore, LetsAPictureDatedInTheFutureGoFirst) {
    const QTemporaryDir folder;
    ExpectTheFirstToGoWhenDated(folder.path(), SecondsFromNow(365 * 24 * 3600));
}

// Past the year 2262 a date has more nanoseconds than a 64-bit count holds. This one, counted with no care, would come
// round to a minute ago. Few file systems keep such a date, but a tmpfs does.
TEST(PictureStoreOnASmallDisk, LetsAPictureDatedTooFarAheadToCountGoFirst) {
    const std::optional<QString> disk = OnSmallDisk(4 << 20);
    if (!disk) return;
    constexpr __int128 kBillion = 1'000'000'000;
    const timespec aMinuteAgo = SecondsFromNow(-60);
    const __int128 roundedUp = (__int128{1} << 64) + aMinuteAgo.tv_sec * kBillion + aMinuteAgo.tv_nsec;
    ExpectTheFirstToGoWhenDated(*disk,
                                {static_cast<time_t>(roundedUp / kBillion), static_cast<long>(roundedUp % kBillion)});
}

constexpr qint64 kMargin = 100'000;

qint64 FreeOn(const QString& folder) {
    struct statvfs disk {};
    return statvfs(QFile::encodeName(folder).constData(), &disk) == 0 ? qint64(disk.f_bavail) * qint64(disk.f_frsize)
                                                                      : -1;
}

qint64 TakenBy(const QString& file) {
    struct stat info {};
    return stat(QFile::encodeName(file).constData(), &info) == 0 ? qint64{info.st_blocks} * 512 : -1;
}

// The pictures that a store was given, oldest first, and what the disk has left of them after each thing it did.
class Shelf {
public:
    explicit Shelf(QString folder) : folder_(std::move(folder)) {}

    const QStringList& Keys() const { return keys_; }

    void Kept(const QString& key) {
        keys_ << key;
        names_[key] = NameOf(key);
        taken_[key] = TakenBy(folder_ + '/' + names_[key]);
    }

    // The disk has its margin, only the oldest went, and the last of them to go had to for that.
    void Check(qint64 margin, const QString& after) {
        const qint64 free = FreeOn(folder_);
        EXPECT_GE(free, margin) << after.toStdString();
        const QStringList files = QDir(folder_).entryList(QDir::Files);
        qsizetype gone = 0;
        while (gone < keys_.size() && !files.contains(names_[keys_[gone]])) ++gone;
        if (gone > 0) {
            EXPECT_LT(free - taken_[keys_[gone - 1]], margin)
                << after.toStdString() << ": " << keys_[gone - 1].toStdString() << " need not have gone";
        }
        keys_.remove(0, gone);
        for (const QString& key : keys_) EXPECT_TRUE(files.contains(names_[key])) << key.toStdString() << " went";
        EXPECT_EQ(files.size(), keys_.size()) << after.toStdString();
    }

private:
    QString folder_;
    QStringList keys_;
    QHash<QString, QString> names_;
    QHash<QString, qint64> taken_;
};

// On a small disk, with a margin smaller than the pictures, so that a write that only believed it left the margin
// finds the disk full: the pictures kept one by one take the disk's room up to the margin and no further, and no
// more of the oldest go than each new one needs.
TEST(PictureStoreOnASmallDisk, KeepsItsMarginAndLetsGoOnlyTheOldestPicturesThatItMust) {
    const std::optional<QString> disk = OnSmallDisk(4 << 20);
    if (!disk) return;
    const QString folder = *disk + "/pictures";
    PictureStore store(folder, "1", kRoomy, kMargin);
    Shelf shelf(folder);
    constexpr int kPictures = 24;  // of 128,000 to 320,000 bytes, on 4 MB
    for (int i = 0; i < kPictures; ++i) {
        const QString key = QString::number(i);
        const QImage picture = Painted({100 + 50 * (i % 4), 320}, QColor::fromHsv(i * 15, 200, 200));
        store.Store(key, picture);
        ASSERT_TRUE(IsSameToTheByte(store.Load(key), picture)) << "the newest is kept: " << i;
        shelf.Kept(key);
        shelf.Check(kMargin, key);
    }
    EXPECT_LT(shelf.Keys().size(), kPictures);

    // One that would not fit even if all the others went lets none of them go.
    const QImage tooLarge = Painted({1100, 1000}, Qt::blue);  // 4.4 MB
    const qint64 free = FreeOn(folder);
    store.Store("too large", tooLarge);
    EXPECT_TRUE(store.Load("too large").isNull());
    EXPECT_EQ(FreeOn(folder), free);
    shelf.Check(kMargin, "one too large");

    // A start on a disk short of its margin gives back the oldest until the disk has it.
    constexpr qint64 kLarger = 1 << 20;
    ASSERT_LT(FreeOn(folder), kLarger);
    PictureStore later(folder, "1", kRoomy, kLarger);
    shelf.Check(kLarger, "a start short of the margin");
    EXPECT_FALSE(shelf.Keys().isEmpty());

    // And one too large for a disk that something else left short gives back only what the margin needs.
    WriteFile(*disk + "/other", QByteArray(300'000, 'o'));
    ASSERT_LT(FreeOn(folder), kLarger);
    later.Store("too large", tooLarge);
    EXPECT_TRUE(later.Load("too large").isNull());
    shelf.Check(kLarger, "one too large on a disk short of the margin");
    EXPECT_FALSE(shelf.Keys().isEmpty());
}

// A file named as a picture that gives back less of the disk than its size says when it goes: letting it go counts
// for no more than it gave. The disk is left with less free than a picture takes, so that a write that counted on
// more finds it full.
TEST(PictureStoreOnASmallDisk, MeasuresTheRoomThatAFileWhichOverstatesItsSizeGivesBack) {
    const std::optional<QString> disk = OnSmallDisk(4 << 20);
    if (!disk) return;
    enum class Liar { Sparse, HardLink, HeldOpen };
    const struct {
        const char* why;
        Liar liar;
    } liars[]{
        {"a sparse file", Liar::Sparse},
        {"a hard link to the save", Liar::HardLink},
        {"the oldest picture, which another program holds open", Liar::HeldOpen},
    };
    const QImage picture = Painted({400, 320}, Qt::blue);  // 512,000 bytes of pixels and a short header
    for (const auto& [why, liar] : liars) {
        const QString folder = *disk + "/pictures", save = *disk + "/save.db";
        const QByteArray saved(1'228'800, 's');
        WriteFile(save, saved);
        Shelf shelf(folder);
        {
            PictureStore filling(folder, "1", kRoomy, kMargin);
            for (int i = 0; i < 5; ++i) {
                filling.Store(QString::number(i), picture);
                shelf.Kept(QString::number(i));
            }
        }
        shelf.Check(kMargin, "filled");
        ASSERT_LT(FreeOn(folder), TakenBy(folder + '/' + NameOf("0"))) << "too little room for one more";
        const QString name = folder + '/' + NameOf(liar == Liar::HeldOpen ? "0" : "liar");
        QFile held(name);
        if (liar == Liar::Sparse) {
            ASSERT_TRUE(held.open(QIODevice::WriteOnly) && held.resize(2 << 20));
        }
        if (liar == Liar::HardLink) {
            ASSERT_EQ(link(QFile::encodeName(save).constData(), QFile::encodeName(name).constData()), 0);
        }
        if (liar != Liar::HeldOpen) {
            held.close();
            Date(name, SecondsFromNow(-24 * 3600));
        } else {
            ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        }

        PictureStore store(folder, "1", kRoomy, kMargin);
        store.Store("new", picture);
        EXPECT_TRUE(IsSameToTheByte(store.Load("new"), picture)) << why;
        if (liar != Liar::HeldOpen) QFile::remove(name);
        shelf.Kept("new");
        shelf.Check(kMargin, why);
        EXPECT_EQ(Contents(save), saved) << why;
        held.close();
        ASSERT_TRUE(QDir(folder).removeRecursively() && QFile::remove(save));
    }
}

// While another program holds every picture open, letting them go gives back nothing, and the store soon sees it.
TEST(PictureStoreOnASmallDisk, LetsNoMoreGoOnceTheDiskGivesBackNothingForThem) {
    const std::optional<QString> disk = OnSmallDisk(4 << 20);
    if (!disk) return;
    const QString folder = *disk + "/pictures";
    const QImage picture = Painted({400, 320}, Qt::blue);
    WriteFile(*disk + "/other", QByteArray(1'228'800, 'o'));
    std::vector<std::unique_ptr<QFile>> held;
    {
        PictureStore filling(folder, "1", kRoomy, kMargin);
        for (int i = 0; i < 5; ++i) {
            filling.Store(QString::number(i), picture);
            held.push_back(std::make_unique<QFile>(folder + '/' + NameOf(QString::number(i))));
            ASSERT_TRUE(held.back()->open(QIODevice::ReadOnly));
        }
    }
    ASSERT_LT(FreeOn(folder), TakenBy(folder + '/' + NameOf("0"))) << "too little room for one more";

    PictureStore store(folder, "1", kRoomy, kMargin);
    store.Store("new", picture);
    EXPECT_TRUE(store.Load("new").isNull());
    EXPECT_GE(QDir(folder).entryList(QDir::Files).size(), 3);
}

// Paints one colour, slowly enough to be worth keeping, and counts how often it was asked to.
class SlowSource : public SpriteSource {
public:
    explicit SlowSource(int& paintings) : paintings_(paintings) {}

    QStringList Paths() const override { return {"Slow/disc"}; }
    QSizeF NativeSize(const QString& path) const override { return path == "Slow/disc" ? QSizeF(90, 60) : QSizeF(); }
    void Paint(const QString& /*path*/, QPainter& painter) const override {
        ++paintings_;
        QThread::msleep(3);
        painter.setBrush(QColor(43, 179, 163));
        painter.drawEllipse(QRectF(0, 0, 90, 60));
    }

private:
    int& paintings_;
};

QImage DrawSlowDisc(const QString& storeFolder, int& paintings) {
    Sprites sprites;
    sprites.Add(std::make_unique<SlowSource>(paintings));
    if (!storeFolder.isEmpty()) sprites.KeepOnDisk(std::make_unique<PictureStore>(storeFolder, "1", kRoomy, 0));
    return Sprites::Draw("Slow/disc", {271, 181});
}

TEST(PictureStore, SparesSpritesThePaintingOfASlowPictureAndChangesNoPixelOfIt) {
    const QTemporaryDir folder;
    int paintings = 0;
    const QImage painted = DrawSlowDisc({}, paintings);
    ASSERT_EQ(paintings, 1);

    EXPECT_TRUE(IsSameToTheByte(DrawSlowDisc(folder.path(), paintings), painted));
    EXPECT_EQ(paintings, 2);
    EXPECT_EQ(Files(folder).size(), 1);
    EXPECT_TRUE(IsSameToTheByte(DrawSlowDisc(folder.path(), paintings), painted));
    EXPECT_EQ(paintings, 2);
}

// While the game runs, the pictures go to the disk one by one, a little after they were first shown.
TEST(PictureStore, KeepsPicturesWhileTheGameRuns) {
    const QTemporaryDir folder;
    int paintings = 0;
    Sprites sprites;
    sprites.Add(std::make_unique<SlowSource>(paintings));
    sprites.KeepOnDisk(std::make_unique<PictureStore>(folder.path(), "1", kRoomy, 0));
    for (const int width : {100, 200, 300}) Sprites::Draw("Slow/disc", {width, width * 2 / 3});
    EXPECT_TRUE(Files(folder).isEmpty()) << "kept during the frame that shows them";
    Sprites::FreeUnused();
    Sprites::Draw("Slow/disc", {100, 66});
    EXPECT_EQ(paintings, 3) << "a picture that waits for the disk is not painted again";

    QElapsedTimer running;
    running.start();
    while (Files(folder).size() < 3 && running.elapsed() < 5'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(Files(folder).size(), 3);
}

TEST(PictureStore, IsNeverNeededToPaint) {
    const QTemporaryDir folder;
    QFile blocking(folder.filePath("cache"));  // a file where the store's folder would go
    ASSERT_TRUE(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    int paintings = 0;
    const QImage painted = DrawSlowDisc({}, paintings);

    EXPECT_TRUE(IsSameToTheByte(DrawSlowDisc(folder.filePath("cache/pictures"), paintings), painted));
    EXPECT_TRUE(IsSameToTheByte(DrawSlowDisc(folder.filePath("cache/pictures"), paintings), painted));
    EXPECT_EQ(paintings, 3);
}

}  // namespace
}  // namespace tollivar
