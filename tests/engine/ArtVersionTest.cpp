#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QThread>

#include "engine/PictureStore.h"
#include "engine/Sprites.h"
#include "support/InTime.h"

namespace tollivar {
namespace {

constexpr qint64 kRoomy = qint64{64} << 20;

QByteArray Drawing(const char* colour) {
    return QByteArray(
               R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 30"><rect width="40" height="30" fill=")") +
           colour + R"("/></svg>)";
}

// One drawing of the art folder, painted slowly enough to be kept.
class ArtSource : public SpriteSource {
public:
    explicit ArtSource(QString file) : file_(std::move(file)) {}

    QStringList Paths() const override { return {"Art/flag"}; }
    QSizeF NativeSize(const QString& path) const override { return path == "Art/flag" ? QSizeF(40, 30) : QSizeF(); }
    void Paint(const QString& /*path*/, QPainter& painter) const override {
        QThread::msleep(3);
        QSvgRenderer(file_).render(&painter, QRectF(0, 0, 40, 30));
    }

private:
    QString file_;
};

// A run of the game that shows the flag once, with the version worked out from the art as it is now.
QRgb ShownColour(const QString& art, const QString& pictures) {
    Sprites sprites;
    sprites.Add(std::make_unique<ArtSource>(art + "/sprites/flag.svg"));
    sprites.KeepOnDisk(std::make_unique<PictureStore>(
        pictures, [art] { return PictureStore::ArtVersionOf(art); }, kRoomy, 0));
    return Sprites::Draw("Art/flag", {80, 60}).pixel(40, 30);
}

void Write(const QString& file, const QByteArray& bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// As cp -p, tar and rsync -a leave a file: new content, the same size and the same time.
TEST(ArtVersion, SeesAnEditThatKeepsTheSizeAndTheTime) {
    const QTemporaryDir art;
    const QTemporaryDir pictures;
    ASSERT_TRUE(QDir().mkpath(art.filePath("sprites")));
    const QString flag = art.filePath("sprites/flag.svg");
    Write(flag, Drawing("#ff0000"));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(flag).constData(), &before), 0);
    EXPECT_EQ(ShownColour(art.path(), pictures.path()), qRgb(255, 0, 0));
    ASSERT_EQ(QDir(pictures.path()).entryList(QDir::Files).size(), 1) << "the painting was kept";

    Write(flag, Drawing("#0000ff"));
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(flag).constData(), times, 0), 0);
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(flag).constData(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    EXPECT_EQ(ShownColour(art.path(), pictures.path()), qRgb(0, 0, 255));
}

// A pipe is no drawing, and a link to one is listed among the files: reading it would wait for a writer for good.
TEST(ArtVersion, PassesOverALinkToAPipe) {
    const QTemporaryDir art;
    Write(art.filePath("flag.svg"), Drawing("#ff0000"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(art.filePath("pipe")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(art.filePath("pipe"), art.filePath("link.svg")));
    EXPECT_TRUE(SucceedsInTime([&] { return !PictureStore::ArtVersionOf(art.path()).isEmpty(); }));
}

// A giant among the art, made sparse, promises gigabytes to read that it does not hold.
TEST(ArtVersion, ReadsNoGiantAmongTheArt) {
    const QTemporaryDir art;
    Write(art.filePath("flag.svg"), Drawing("#ff0000"));
    QFile giant(art.filePath("giant.svg"));
    ASSERT_TRUE(giant.open(QIODevice::WriteOnly) && giant.resize(qint64{4} << 30));
    giant.close();
    QElapsedTimer working;
    working.start();
    EXPECT_FALSE(PictureStore::ArtVersionOf(art.path()).isEmpty());
    EXPECT_LT(working.elapsed(), 1'000);
}

// The game reads its drawings through any link that the art holds, and so must the version.
TEST(ArtVersion, SeesAnEditBehindALinkedFolder) {
    const QTemporaryDir art, elsewhere;
    Write(elsewhere.filePath("flag.svg"), Drawing("#ff0000"));
    ASSERT_TRUE(QFile::link(elsewhere.path(), art.filePath("linked")));
    const QByteArray before = PictureStore::ArtVersionOf(art.path());
    struct stat was {};
    ASSERT_EQ(::stat(QFile::encodeName(elsewhere.filePath("flag.svg")).constData(), &was), 0);
    Write(elsewhere.filePath("flag.svg"), Drawing("#0000ff"));
    const timespec times[2] = {was.st_atim, was.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(elsewhere.filePath("flag.svg")).constData(), times, 0), 0);
    EXPECT_NE(PictureStore::ArtVersionOf(art.path()), before);
}

// Qt loads its image plugins when a picture is first written or read as a file, as a screenshot is: any moment of a
// run. A run that had asked for the version before would key its pictures apart from one that asked after.
TEST(ArtVersion, IsTheSameBeforeAndAfterQtLoadsItsImagePlugins) {
    const auto isLoaded = [] {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    ASSERT_FALSE(isLoaded()) << "the test needs a process in which no image plugin has loaded yet";
    const QTemporaryDir art;
    Write(art.filePath("flag.svg"), Drawing("#ff0000"));
    const QByteArray before = PictureStore::ArtVersionOf(art.path());

    QBuffer shot;
    ASSERT_TRUE(shot.open(QIODevice::WriteOnly));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::black);
    ASSERT_TRUE(image.save(&shot, "PNG"));
    ASSERT_TRUE(isLoaded());
    EXPECT_EQ(PictureStore::ArtVersionOf(art.path()), before);
}

}  // namespace
}  // namespace tollivar
