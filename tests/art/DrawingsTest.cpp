/*
 * Checks the registered drawings from three sides: none is blank, paths written in the sources
 * lead to one, and the wheel shows the right colour at its stops. PathsNamedInSources collects the
 * paths by searching the source text, and NamesADrawing judges each, whole or partial. The fixture
 * adds the art first, since the lookups work on what has been registered.
 */
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QRegularExpression>
#include <QTransform>
#include <algorithm>

#include "art/Art.h"
#include "engine/GameData.h"
#include "engine/Sprites.h"

namespace tollivar {
namespace {

class DrawingsTest : public testing::Test {
protected:
    DrawingsTest() { AddArt(sprites_); }

    Sprites sprites_;
};

double PaintedShare(const QImage& image) {
    // Reads the buffer as one run of 32-bit pixels, so the image must have such a format; its rows
    // then follow each other without padding.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    const int count = image.width() * image.height();
    return static_cast<double>(std::count_if(pixels, pixels + count, [](QRgb pixel) { return qAlpha(pixel) > 0; })) /
           count;
}

// The string literals that start with a drawings folder, each with the file it was found in.
QList<std::pair<QString, QString>> PathsNamedInSources() {
    QStringList folders;
    // The folders come from the drawings themselves, so a new folder is searched for without a
    // change here, and strings with other beginnings are passed over.
    for (const QString& path : Sprites::Under("")) folders << path.section('/', 0, 0);
    folders.removeDuplicates();
    const QRegularExpression literal(R"(["`]((?:)" + folders.join('|') + R"()/[\w%{}$]*)["`])");
    QList<std::pair<QString, QString>> named;
    QDirIterator sources(GameDataPath("qml"), {"*.qml", "*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        QFile source(sources.next());
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        // Lines that are only a comment are cut out, so that a path mentioned there is not taken
        // for one in use.
        const QString code = QString::fromUtf8(source.readAll()).remove(QRegularExpression("(?m)^\\s*//.*$"));
        for (const auto& match : literal.globalMatch(code)) named.append({match.captured(1), sources.fileName()});
        // A candidate's picture named by its kind, as in CandidateSprite("icon", id).
        for (const auto& call : QRegularExpression(R"(CandidateSprite\(([^,]*),)").globalMatch(code)) {
            // The first argument may choose between kinds, so each quoted word in it counts:
            // isLocked ? "icon_locked" : "icon" gives Candidate/icon_locked_0 and
            // Candidate/icon_0. Candidate 0 stands for them all.
            for (const auto& kind : QRegularExpression(R"re("(\w+)")re").globalMatch(call.captured(1))) {
                named.append({"Candidate/" + kind.captured(1) + "_0", sources.fileName()});
            }
        }
    }
    return named;
}

// A path that ends in "_" or "/", or holds a placeholder, is completed at run time.
bool NamesADrawing(const QString& path) {
    // Finds where the fixed part ends. In "Badge/badge_%1" and in "Badge/badge_" that is 12, and
    // some drawing must begin with those 12 characters. A path without such a place gives -1 and
    // must be a drawing itself.
    const qsizetype open = path.indexOf(QRegularExpression("[%{$]|(?<=[_/])$"));
    return open < 0 ? !Sprites::NativeSize(path).isEmpty() : !Sprites::Under(path.left(open)).isEmpty();
}

TEST_F(DrawingsTest, NoneIsBlank) {
    const QStringList paths = Sprites::Under("");
    ASSERT_FALSE(paths.isEmpty());
    for (const QString& path : paths) {
        EXPECT_GT(PaintedShare(Sprites::Draw(path, {64, 64})), 0.1) << qPrintable(path);
    }
}

TEST_F(DrawingsTest, EveryOneThatTheSourcesNameExists) {
    for (const auto& [path, file] : PathsNamedInSources()) {
        EXPECT_TRUE(NamesADrawing(path)) << qPrintable(file) << " names " << qPrintable(path);
    }
}

TEST_F(DrawingsTest, TheWheelStopsOnTheColourOfThePrizeDrawn) {
    constexpr QRgb kSmall = 0xFFFFF6E0, kMiddle = 0xFF9FE6DC, kBig = 0xFFFFA79E, kHuge = 0xFFFFC93C;
    // Each row holds the first and last turn, in degrees, of one stop. The turns between rows,
    // such as 20 to 27, are not tested, and the first row starts below 0 because it lies across
    // the top.
    constexpr struct {
        int first, last;
        QRgb colour;
    } kStops[] = {{-20, 19, kHuge},   {28, 64, kSmall}, {72, 109, kMiddle},  {118, 154, kBig},
                  {162, 199, kSmall}, {208, 244, kBig}, {252, 289, kMiddle}, {298, 331, kBig}};
    // At this size the centre is 550, 550 and the tested point lies 420 above it. A turn of 90
    // moves that point clockwise to 970, 550. Colours are compared exactly, so it must fall on a
    // flat area.
    const QImage disc = Sprites::Draw("Wheel/disc", {1100, 1100});
    for (const auto& [first, last, colour] : kStops) {
        for (const int turn : {first, last}) {
            // An anticlockwise turn brings to the top what is drawn that far clockwise.
            const QPoint underPointer = QTransform().translate(550, 550).rotate(turn).map(QPoint(0, -420));
            EXPECT_EQ(disc.pixel(underPointer), colour) << turn << " degrees";
        }
    }
}

}  // namespace
}  // namespace tollivar
