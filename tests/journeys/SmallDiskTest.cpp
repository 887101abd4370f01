#include <QStorageInfo>

#include "journeys/Campaign.h"
#include "support/SmallDisk.h"

namespace tollivar {
namespace {

using testing::IsEmpty;
using SmallDisk = Campaign;

// The kept pictures are only ever a help: on a disk that they have filled, what a save needs of their room is theirs
// to give back before the player hears of it.
TEST_F(SmallDisk, PicturesThatFilledTheDiskMakeRoomForTheSave) {
    const std::optional<QString> disk = OnSmallDisk(3 << 20);
    if (!disk) return;
    // Those that an earlier run left, which the start gives back, and those that another copy of the game kept since.
    FillWithPictures(*disk + "/cache/pictures");
    ASSERT_LT(QStorageInfo(*disk).bytesAvailable(), 4096);
    options.dataDir = *disk;
    Restart();
    FillWithPictures(*disk + "/cache/pictures");
    ASSERT_LT(QStorageInfo(*disk).bytesAvailable(), 4096);

    EXPECT_NO_THROW(PlayFirstMatch());
    EXPECT_THAT(Take(Journal::Kind::Log).filter("could not be written"), IsEmpty());
    EXPECT_FALSE(IsShown("Panel_Notice"));

    Restart();
    EXPECT_EQ(PlayerPrefsHelper::LoadSelectedCandidateID(), 1);
    EXPECT_TRUE(PlayerPrefsHelper::LoadFinishTutorial());
    EXPECT_EQ(Record().win + Record().lose, 1);
}

}  // namespace
}  // namespace tollivar
