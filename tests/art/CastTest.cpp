/*
 * Holds the art of the cast against the list of pictures the game expects. EveryCastPicture builds
 * that list from the counts in CandidateManager, and the first test draws each entry small to
 * check its size, cover, edges and likeness to earlier ones. The second test compares poses in the
 * doll table and draws nothing. Both read the journal, so that a logged complaint counts as a
 * failure.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QJsonDocument>

#include "art/Art.h"
#include "art/DollTable.h"
#include "engine/GameData.h"
#include "engine/Journal.h"
#include "engine/Sprites.h"
#include "state/CandidateManager.h"
#include "support/Printers.h"

namespace tollivar {
namespace {

struct Wanted {
    QString path;
    QSizeF size;
    // A figure on a transparent ground may touch only the bottom edge.
    bool standsFree = true;
};

std::vector<Wanted> EveryCastPicture() {
    std::vector<Wanted> wanted;
    for (int id = 0; id < CandidateManager::CandidateCount; ++id) {
        const auto path = [id](const char* kind) { return QString("Candidate/%1_%2").arg(kind).arg(id); };
        for (const char* kind : {"portrait", "win", "lose", "out", "cheer", "locked"}) {
            wanted.push_back({path(kind), {720, 720}});
        }
        wanted.push_back({path("icon"), {300, 300}, false});
        wanted.push_back({path("icon_locked"), {300, 300}, false});
        wanted.push_back({path("rect"), {420, 540}, false});
        wanted.push_back({path("poster"), {660, 900}, false});
        // These names count both candidates and pictures from 1, unlike the kinds above: the first
        // picture of candidate 0 is waitask_avatar1_1.
        for (int n = 1; n <= CandidateManager::Candidate_Sprite_Waitask_CountArray[id]; ++n) {
            wanted.push_back({QString("AvatarWaitask/waitask_avatar%1_%2").arg(id + 1).arg(n), {720, 720}});
        }
    }
    for (int set = 0; set < CandidateManager::AskingPeopleCount; ++set) {
        const QString folder = QString("AskingPeople/asking_%1/").arg(set);
        // Asks for at least 18, so a short folder fails on the missing numbers. A folder of 20
        // must hold 0 to 19, which also reveals a gap in the numbering.
        const qsizetype count = std::max<qsizetype>(18, Sprites::Under(folder).size());
        for (int n = 0; n < count; ++n) wanted.push_back({folder + QString::number(n), {480, 560}});
    }
    for (int n = 0; n < 4; ++n) wanted.push_back({QString("Stage/crowd_%1").arg(n), {1600, 900}});
    for (int n = 0; n < 5; ++n) wanted.push_back({QString("Voting/character_%1").arg(n), {480, 720}});
    return wanted;
}

int SolidPixels(const QImage& image, const QRect& area) {
    int solid = 0;
    // The bottom and right of a QRect are the last row and column inside it, hence the <= in both
    // loops. Only an alpha above 200 counts, which leaves out faint pixels such as soft edges.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) solid += qAlpha(image.pixel(x, y)) > 200;
    }
    return solid;
}

bool IsClipped(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    // One solid pixel in the top row or in either outer column is enough.
    return SolidPixels(image, {0, 0, width, 1}) || SolidPixels(image, {0, 0, 1, height}) ||
           SolidPixels(image, {width - 1, 0, 1, height});
}

TEST(Cast, EveryPictureIsThereWholeAndUnlikeTheOthers) {
    Journal journal;
    Sprites sprites;
    AddArt(sprites);

    QHash<QByteArray, QString> seen;
    for (const auto& [path, size, standsFree] : EveryCastPicture()) {
        SCOPED_TRACE(path.toStdString());
        ASSERT_EQ(Sprites::NativeSize(path), size);
        // A third of the size keeps drawing and counting quick: 720 x 720 becomes 240 x 240, of
        // which more than 11520 pixels, a fifth, must be solid.
        const QImage image = Sprites::Draw(path, (size / 3).toSize());
        EXPECT_GT(SolidPixels(image, image.rect()), image.width() * image.height() / 5) << "blank";
        EXPECT_FALSE(standsFree && IsClipped(image)) << "cut off at an edge";

        const QByteArray print =
            QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5);
        // For a new hash, value falls back to the path itself and the check passes. It fails only
        // when another path already holds the hash, and then shows both.
        EXPECT_EQ(seen.value(print, path), path) << "the same picture twice";
        seen[print] = path;

        // A misspelt part, face or act is only a log line in the game.
        for (const Journal::Entry& entry : journal.Take()) ADD_FAILURE() << entry.text.toStdString();
    }
}

// A different prop in the same hands and the same face is hardly another picture.
TEST(Cast, NoTwoWaitingPicturesOfACandidateShareTheirPoseAndFace) {
    Journal journal;
    const DollTable table(GameDataPath("assets/dolls"));
    for (int id = 0; id < CandidateManager::CandidateCount; ++id) {
        // Begun afresh for each candidate, so two candidates may share a look.
        QHash<QByteArray, int> seen;
        for (int n = 1; n <= CandidateManager::Candidate_Sprite_Waitask_CountArray[id]; ++n) {
            const DollPicture picture =
                table.Pictures().value(QString("AvatarWaitask/waitask_avatar%1_%2").arg(id + 1).arg(n));
            // A name that the table lacks gives a picture without figures, and the test stops here
            // before the first figure is read.
            ASSERT_EQ(picture.figures.size(), 1u) << "candidate " << id << ", picture " << n;
            const QJsonObject doll = table.Assemble(picture.figures[0]);
            // Only these three parts are compared, so dolls that differ in anything else count as
            // the same. JSON objects keep their keys sorted, which gives equal parts equal text.
            const QByteArray look =
                QJsonDocument({{"arms", doll["arms"]}, {"eyes", doll["eyes"]}, {"mouth", doll["mouth"]}}).toJson();
            EXPECT_EQ(seen.value(look, n), n) << "candidate " << id << ", picture " << n;
            seen.insert(look, n);
        }
    }
    for (const Journal::Entry& entry : journal.Take()) ADD_FAILURE() << entry.text.toStdString();
}

}  // namespace
}  // namespace tollivar
