#include "engine/PictureStore.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "engine/Sprites.h"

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

TEST(PictureStore, GivesBackExactlyWhatItKept) {
    const QTemporaryDir folder;
    PictureStore store(folder.path(), "1", kRoomy);
    QImage opaque(37, 23, QImage::Format_ARGB32_Premultiplied);
    opaque.fill(QColor(18, 63, 82));
    opaque.reinterpretAsFormat(QImage::Format_RGB32);
    const QImage shaded = Painted({101, 57}, QColor(232, 68, 58, 180));

    store.Store("opaque", opaque);
    store.Store("shaded", shaded);
    EXPECT_TRUE(IsSameToTheByte(store.Load("opaque"), opaque));
    EXPECT_TRUE(IsSameToTheByte(PictureStore(folder.path(), "1", kRoomy).Load("shaded"), shaded));
    EXPECT_TRUE(store.Load("unknown").isNull());
}

TEST(PictureStore, KnowsNothingThatAnotherVersionOfTheArtKept) {
    const QTemporaryDir folder;
    PictureStore(folder.path(), "1", kRoomy).Store("Stage/backdrop", Painted({40, 40}, Qt::red));
    EXPECT_TRUE(PictureStore(folder.path(), "2", kRoomy).Load("Stage/backdrop").isNull());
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
        PictureStore store(folder.path(), "1", kRoomy);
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
    PictureStore store(folder.path(), "1", 130'000);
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
    PictureStore smaller(folder.path(), "1", 90'000);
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
    QFile left(folder.filePath("3f2a.picture.part"));
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write("half a picture");
    left.close();
    PictureStore store(folder.path(), "1", kRoomy);
    store.Store("Icon/back", Painted({10, 10}, Qt::red));
    EXPECT_FALSE(left.exists());
    EXPECT_EQ(Files(folder).size(), 1);
}

TEST(PictureStore, RebuildsAPictureWhosePlaceAFolderTook) {
    const QTemporaryDir folder;
    const QImage picture = Painted({10, 10}, Qt::red);
    PictureStore store(folder.path(), "1", kRoomy);
    store.Store("Icon/back", picture);
    const QString file = folder.filePath(Files(folder).first());
    ASSERT_TRUE(QFile::remove(file) && QDir().mkpath(file + "/inside"));

    EXPECT_TRUE(store.Load("Icon/back").isNull());
    EXPECT_FALSE(QFileInfo::exists(file));
    store.Store("Icon/back", picture);
    EXPECT_TRUE(IsSameToTheByte(store.Load("Icon/back"), picture));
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
    if (!storeFolder.isEmpty()) sprites.KeepOnDisk(std::make_unique<PictureStore>(storeFolder, "1", kRoomy));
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
    sprites.KeepOnDisk(std::make_unique<PictureStore>(folder.path(), "1", kRoomy));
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
