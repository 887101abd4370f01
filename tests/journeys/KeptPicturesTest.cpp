#include <fcntl.h>
#include <sys/stat.h>

#include <QDir>
#include <map>
#include <set>

#include "engine/Sprites.h"
#include "journeys/Campaign.h"
#include "journeys/Programs.h"

namespace tollivar {
namespace {

using testing::IsEmpty;

constexpr int kFramesBetweenShots = 15;  // a question stays open for two or three of them

// Draws every few frames of game time, and keeps what each drawn frame showed.
class Camera : public Driver {
public:
    // Forgetting the pictures kept in memory before each frame, every picture that an item asks for again is read
    // back from the disk, and the item gets a node anew.
    Camera(const Options& options, bool forgets) : Driver(options), forgets_(forgets) {}

    void Frame() override {
        Driver::Frame();
        if (++frames_ % kFramesBetweenShots != 0) return;
        if (forgets_) Sprites::FreeUnused();
        const QImage shot = Shot();
        shots.push_back(qHashBits(shot.constBits(), shot.sizeInBytes()));
    }

    std::vector<std::size_t> shots;

private:
    bool forgets_;
    int frames_ = 0;
};

class KeptPictures : public Campaign {
protected:
    // A new player's first match, from the disclaimer to the menu, on a folder of its own.
    std::vector<std::size_t> FilmFirstMatch(const QString& dataDir, bool forgets = false) {
        if (driver) Take(Journal::Kind::Log);  // and fails on what the game warned of
        driver.reset();
        options.dataDir = dataDir;
        options.now = QDateTime::fromString("2026-06-01T12:00:00", Qt::ISODate);
        auto camera = std::make_unique<Camera>(options, forgets);
        std::vector<std::size_t>& shots = camera->shots;
        driver = std::move(camera);

        PlayFirstMatch();
        Wait(1);

        std::vector<std::size_t> filmed = std::move(shots);
        Take(Journal::Kind::Log);
        driver.reset();  // which keeps on disk every picture that still waited for it
        return filmed;
    }
};

// The second run reads back the pictures that the first painted, and shows each on other frames of its items, through
// nodes made at other moments: none of that may change a pixel.
TEST_F(KeptPictures, AFirstMatchLooksTheSameWhetherItsPicturesArePaintedOrReadBack) {
    for (const QSize size : {QSize(540, 960), QSize(1080, 1920)}) {
        options.size = size;
        const QTemporaryDir painting, reading;
        const std::vector<std::size_t> painted = FilmFirstMatch(painting.path());
        // Only the pictures go over: the second run is a new player's again.
        ASSERT_TRUE(QDir().mkpath(reading.path() + "/cache"));
        ASSERT_TRUE(QDir().rename(painting.path() + "/cache/pictures", reading.path() + "/cache/pictures"));
        ASSERT_FALSE(QDir(reading.path() + "/cache/pictures").isEmpty());
        const std::vector<std::size_t> readBack = FilmFirstMatch(reading.path(), true);

        ASSERT_EQ(readBack.size(), painted.size());
        std::vector<int> differing;
        for (std::size_t shot = 0; shot < painted.size(); ++shot) {
            if (readBack[shot] != painted[shot]) differing.push_back(static_cast<int>(shot + 1) * kFramesBetweenShots);
        }
        EXPECT_THAT(differing, IsEmpty()) << "the frames that differ at " << size.width() << " × " << size.height();
    }
}

struct KeptPicture {
    qint64 used;         // in nanoseconds, as the file is dated when it is read back
    QByteArray version;  // of the art, which leads the key in its header
};

// The pictures kept on disk, by their names.
std::map<QString, KeptPicture> KeptIn(const QString& dataDir) {
    constexpr qint64 kShapeBytes = 8 + 4 * 4 + 8 + 4;  // the magic, the shape, the checksum and the key's length
    std::map<QString, KeptPicture> kept;
    const QDir pictures(dataDir + "/cache/pictures");
    for (const QString& name : pictures.entryList(QDir::Files)) {
        QFile file(pictures.filePath(name));
        struct stat info {};
        if (file.open(QIODevice::ReadOnly) && ::stat(QFile::encodeName(file.fileName()).constData(), &info) == 0) {
            const QByteArray header = file.read(kShapeBytes + 100).mid(kShapeBytes);
            kept[name] = {qint64{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec,
                          header.left(header.indexOf('\n'))};
        }
    }
    return kept;
}

// Shows the first screen of a new player's run, has Qt load its image plugins with a screenshot, and lets the pictures
// be kept.
void ShowTheFirstScreen(const QString& folder,
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    const QStringList commands{"wait 2", "shot " + folder + "/shot.png", "wait 2"};
    const Outcome outcome =
        RunProgram("tollivar-drive", {"--data-dir", folder + "/data", "--seed", "7", "--now", "2026-06-01T12:00:00"},
                   commands, environment);
    EXPECT_EQ(outcome.status, 0) << outcome.errors.join('\n').toStdString();
    EXPECT_EQ(outcome.out.filter(R"("ok":true)").size(), commands.size());
}

std::set<QByteArray> VersionsIn(const std::map<QString, KeptPicture>& kept) {
    std::set<QByteArray> versions;
    for (const auto& [name, picture] : kept) versions.insert(picture.version);
    return versions;
}

// Here the image plugins load before the first picture is painted and kept. A later run that shows the same screen
// finds every picture where the first run kept it, and uses it again.
TEST(KeptPicturesOfOneRun, AreReadBackByTheNext) {
    const QTemporaryDir folder;
    ShowTheFirstScreen(folder.path());
    const std::map<QString, KeptPicture> first = KeptIn(folder.filePath("data"));
    ASSERT_FALSE(first.empty());
    ShowTheFirstScreen(folder.path());
    const std::map<QString, KeptPicture> second = KeptIn(folder.filePath("data"));

    // Whether a picture that paints in about a millisecond is kept depends on how busy the machine is, so the second
    // run may keep one that the first did not: under the same version.
    QStringList unused;
    for (const auto& [name, picture] : first) {
        if (!second.contains(name) || second.at(name).used <= picture.used) unused << name;
    }
    EXPECT_THAT(unused, IsEmpty()) << "not read back by the second run";
    EXPECT_EQ(VersionsIn(second).size(), 1) << "versions of the art among " << second.size() << " kept pictures";
}

// A plugin, or a library that one needs, is found first in the folders that the environment names. A change to one
// there paints afresh, though the run loads it only later, and even one that keeps the file's size and time.
TEST(KeptPicturesOfOneRun, GoUnderAnotherVersionOnceALibraryThatTheRunMayLoadChanges) {
    const std::pair<const char*, QString> places[] = {
        {"LD_LIBRARY_PATH", "libtollivar-test.so.1"},
        {"LD_LIBRARY_PATH", "glibc-hwcaps/x86-64-v3/libtollivar-test.so"},
        {"QT_PLUGIN_PATH", "imageformats/libtollivar-test.so"},
        {"QML_IMPORT_PATH", "Tollivar/Test/libtollivar-test.so"},
    };
    for (const auto& [variable, place] : places) {
        const QTemporaryDir folders;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(variable, folders.path());
        const QString library = folders.filePath(place);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(library).path()));
        std::set<QByteArray> versions;
        for (const QByteArray& build : {QByteArray(), QByteArray("first"), QByteArray("other")}) {
            struct stat before {};
            const bool isThere = ::stat(QFile::encodeName(library).constData(), &before) == 0;
            if (!build.isEmpty()) {
                QFile file(library);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(build) == build.size());
            }
            if (isThere) {
                const timespec times[2] = {before.st_atim, before.st_mtim};
                ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(library).constData(), times, 0), 0);
            }
            const QTemporaryDir run;
            ShowTheFirstScreen(run.path(), environment);
            const std::set<QByteArray> kept = VersionsIn(KeptIn(run.filePath("data")));
            ASSERT_EQ(kept.size(), 1) << variable;
            versions.insert(*kept.begin());
        }
        EXPECT_EQ(versions.size(), 3) << variable << " " << place.toStdString();
    }
}

}  // namespace
}  // namespace tollivar
