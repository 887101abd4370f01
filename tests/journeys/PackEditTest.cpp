/*
 * Tests the screen on which a player chooses how many card packs to hand in. OpenWith stores a
 * number of packs and opens the screen, Counts reads the chosen and remaining numbers, and
 * PacksAfterRestart tells what was really saved. The remaining number falls as soon as a pack is
 * chosen, while the stored one falls only with a successful submission.
 */
#include "journeys/OnlineJourney.h"
#include "support/FullDisk.h"

namespace tollivar {
namespace {

class PackEdit : public OnlineJourney {
protected:
    void OpenWith(int packs) {
        BePlaying(2);
        PlayerPrefsHelper::SaveAmazingCardCount(packs);
        Open("AmazingCardEdit");
        Wait(0.6);
    }
    // Chosen, then left in the bag.
    QString Counts() { return TextOf("Text_AmazingCardAddValue") + '/' + TextOf("Text_AmazingCardTotalCount"); }
    // Restarting first makes the number come from the save and not from what the running game
    // remembers.
    int PacksAfterRestart() {
        Restart();
        return PlayerPrefsHelper::LoadAmazingCardCount();
    }
};

TEST_F(PackEdit, TheStepperStaysWithinTheBag) {
    OpenWith(0);
    EXPECT_FALSE(CanTap("Button_AmazingCardAdd") || CanTap("Button_AmazingCardLess") || IsShown("Button_Update"));
    Picture("AmazingCardEdit-empty");

    OpenWith(2);
    Tap("Button_AmazingCardAdd");
    Tap("Button_AmazingCardAdd");
    EXPECT_EQ(Counts(), "2/0");
    EXPECT_FALSE(CanTap("Button_AmazingCardAdd"));
    Tap("Button_AmazingCardLess");
    EXPECT_TRUE(CanTap("Button_AmazingCardAdd"));
    Tap("Button_AmazingCardLess");
    EXPECT_EQ(Counts(), "0/2");
    EXPECT_FALSE(CanTap("Button_AmazingCardLess") || IsShown("Button_Update"));
}

TEST_F(PackEdit, BackRemindsOnceAndThenDropsTheChoice) {
    OpenWith(3);
    Tap("Button_AmazingCardAdd");
    Wait(0.6);
    Back();
    Wait(0.2);
    // Two presses 0.2 seconds apart both leave the scene open. After a further half second
    // Button_Back does leave, and the unsubmitted pack is back in the bag.
    Back();
    Wait(0.5);
    EXPECT_EQ(SceneName(), "AmazingCardEdit");
    Tap("Button_Back");
    WaitForScene("Profile");
    Tap("Button_AmazingCardEdit");
    WaitForScene("AmazingCardEdit");
    EXPECT_EQ(Counts(), "0/3");
}

TEST_F(PackEdit, SubmittedPacksAreGoneForGood) {
    OpenWith(12);
    Tap("Button_AmazingCardAdd");
    Tap("Button_AmazingCardAdd");
    Wait(0.6);
    Picture("AmazingCardEdit");
    Tap("Button_Update");
    EXPECT_EQ(SpriteOf("Image_Status"), "Status/busy");
    EXPECT_FALSE(CanTap("Button_Update") || CanTap("Button_Back"));
    // Pressed while the submission is busy, Back must not leave, or the success status below would
    // never be seen.
    Back();
    Wait(0.6);
    EXPECT_EQ(SpriteOf("Image_Status"), "Status/success");
    EXPECT_EQ(Counts(), "0/10");
    EXPECT_TRUE(CanTap("Button_Back"));
    EXPECT_FALSE(CanTap("Button_Update"));
    Picture("AmazingCardEdit-given");
    EXPECT_EQ(PacksAfterRestart(), 10);
}

TEST_F(PackEdit, AFailedSaveTakesNothingThenOrLater) {
    OpenWith(3);
    Tap("Button_AmazingCardAdd");
    {
        // The disk is full only inside this block. The later restart has room again, so it would
        // reveal a deduction that had merely been put off.
        const FullDisk full;
        Tap("Button_Update");
        Tap("Button_OK");
    }
    Wait(1);
    EXPECT_EQ(SpriteOf("Image_Status"), "Status/failure");
    // The choice survives the failure, one chosen and two left, so that the player can try again.
    EXPECT_EQ(Counts(), "1/2");
    EXPECT_TRUE(CanTap("Button_Update") && CanTap("Button_Back"));
    Picture("AmazingCardEdit-failed");
    EXPECT_EQ(PacksAfterRestart(), 3);
}

}  // namespace
}  // namespace tollivar
