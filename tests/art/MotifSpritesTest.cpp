/*
 * Checks the numbered pictures of cards, badges and challenges, both as drawn sprites and as the
 * motif tables behind them. kFamilies ties each table to its path prefix and its count, and two of
 * the tests walk through it. IsOneEmoji lays out a piece in the emoji font to see whether one real
 * glyph comes out. The fixture's journal collects what drawing complains about.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSet>
#include <QTextLayout>

#include "art/Art.h"
#include "art/Motif.h"
#include "engine/Journal.h"
#include "engine/Sprites.h"
#include "support/Printers.h"

namespace tollivar {
namespace {

struct Family {
    QString table;
    QString prefix;
    int count;
};

const Family kFamilies[]{{"cards", "AmazingCard/card_", 109},
                         {"badges", "Badge/badge_", 74},
                         {"challenges", "ChallengeItem/EN_Challenge_Item_", 35}};

// False for a missing-glyph box, and for a joined sequence that falls apart into several pictures.
bool IsOneEmoji(const QString& text) {
    const QFont font("Noto Color Emoji");
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    // A run in another font means that a fallback stepped in, and glyph 0 is the missing-glyph
    // box. Two pictures side by side would be about twice as wide as one, well over the limit of
    // 1.5.
    return runs.size() == 1 && runs[0].rawFont().familyName() == font.family() && runs[0].glyphIndexes()[0] != 0 &&
           line.naturalTextWidth() < 1.5 * QFontMetrics(font).horizontalAdvance(QString("🎁"));
}

class MotifSpritesTest : public testing::Test {
protected:
    MotifSpritesTest() { AddArt(sprites_); }

    Journal journal_;
    Sprites sprites_;
};

TEST_F(MotifSpritesTest, EveryCardBadgeAndChallengeIsDrawnWithoutComplaint) {
    constexpr QSize kPixels{96, 96};
    for (const Family& family : kFamilies) {
        // With the count equal and each id from 0 to count - 1 drawn below, no stray picture can
        // hide under the prefix.
        EXPECT_EQ(Sprites::Under(family.prefix).size(), family.count);
        for (int id = 0; id < family.count; ++id) {
            const QString path = family.prefix + QString::number(id);
            const QImage picture = Sprites::Draw(path, kPixels);
            ASSERT_FALSE(picture.isNull()) << path.toStdString();
            EXPECT_EQ(qAlpha(picture.pixel(picture.rect().center())), 255) << path.toStdString();
            // Emptied after each picture, so that a complaint is reported with the path that
            // caused it.
            for (const Journal::Entry& entry : journal_.Take()) {
                ADD_FAILURE() << path.toStdString() << ": " << entry.text.toStdString();
            }
        }
    }
}

TEST_F(MotifSpritesTest, EveryPictureHasPiecesOfItsOwnThatTheFontCanShow) {
    QSet<QStringList> seen;
    for (const Family& family : kFamilies) {
        // Taken by value, because its pieces are sorted below.
        for (Motif motif : LoadMotifs(family.table)) {
            SCOPED_TRACE((family.table + ": " + motif.pieces.join(' ')).toStdString());
            EXPECT_FALSE(motif.pieces.isEmpty());
            EXPECT_TRUE(motif.colour.isValid());
            for (const QString& piece : motif.pieces) {
                // A piece with a slash is not treated as text for the font and skips the emoji
                // check.
                EXPECT_TRUE(piece.contains('/') || IsOneEmoji(piece)) << piece.toStdString();
            }
            // Sorting makes the same pieces in another order count as a repeat. The set spans the
            // families, so a badge may not repeat a card either.
            motif.pieces.sort();
            EXPECT_FALSE(seen.contains(motif.pieces));
            seen << motif.pieces;
        }
    }
}

TEST_F(MotifSpritesTest, AnIdOutsideTheTableIsAMissingPicture) {
    // Badges run from 0 to 73, so 74 is the first id past the end. The other two have a negative
    // id and none at all.
    for (const char* path : {"Badge/badge_74", "Badge/badge_-1", "Badge/badge_"}) {
        EXPECT_TRUE(Sprites::Draw(path, {32, 32}).isNull()) << path;
        const std::vector<Journal::Entry> logged = journal_.Take();
        ASSERT_EQ(logged.size(), 1u) << path;
        EXPECT_EQ(logged[0].text, QString("Missing picture: ") + path);
    }
}

}  // namespace
}  // namespace tollivar
