/*
 * Follows the two letters to the player: what makes each one appear, how it is read and how it is
 * left. The fixture brings the game to the points where a letter may cut in, a finished result or
 * the upgrade list, and the tests then wait for either the letter or the usual next scene. Stored
 * flags and counts carry the state from one visit to the next.
 */
#include <QQuickItem>

#include "journeys/Campaign.h"
#include "services/Links.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Kind = Journal::Kind;

class Letters : public Campaign {
protected:
    void ScrollTo(float position) {
        driver->Scroll("scrollRect", position);
        Wait(0.5);
    }

    // The letter's scene must already be on its way, as this waits for it but does not open it. It
    // ends at the bottom of the sheet, where callers go on to tap Btn_Read.
    void ReadToTheEnd(const QString& letter) {
        WaitForScene(letter);
        Wait(2);
        Picture(letter);
        // Drops earlier sounds, so the check below proves that two taps open the envelope once.
        Take(Kind::Sound);
        for (int taps = 0; taps < 2; ++taps) Tap("Envelope");
        EXPECT_THAT(Take(Kind::Sound), ElementsAre("Clip_OpenLetter"));
        Wait(1);
        Picture(letter + "-opening");
        Wait(1);
        Picture(letter + "-open");
        const QRectF sheet = driver->See("scrollRect")->rect;
        driver->Drag(sheet.center(), {sheet.center().x(), sheet.center().y() - 100});
        EXPECT_GT(driver->See("scrollRect")->item->property("contentY").toDouble(), 0);
        Wait(3);
        // Positions count down to 0 at the end of the letter. Halfway there Btn_Read must still be
        // hidden.
        ScrollTo(0.5f);
        Picture(letter + "-middle");
        EXPECT_FALSE(IsShown("Btn_Read"));
        ScrollTo(0);
        Picture(letter + "-end");
    }

    void LeaveAResult(const QString& result, const QString& button) {
        SetUpFinishedMatch();
        Open(result);
        Tap("LuckyWheel/Button_Back");
        Tap(button);
    }

    void LeaveTheUpgradeList() {
        Open("Upgrade");
        Tap("Btn_Back");
    }
};

TEST_F(Letters, TheFirstIsReadToItsEnd) {
    BePlaying(1);
    PlayerPrefsHelper::SaveIsLetterEnable(true);
    Open("Letter");
    EXPECT_FALSE(PlayerPrefsHelper::LoadIsLetterEnable());
    EXPECT_FALSE(PlayerPrefsHelper::LoadIsReadLetter());
    ReadToTheEnd("Letter");
    Back();
    Wait(0.5);
    EXPECT_EQ(SceneName(), "Letter") << "a letter is left by its own buttons";
    EXPECT_TRUE(PlayerPrefsHelper::LoadIsReadLetter());
    EXPECT_FALSE(PlayerPrefsHelper::LoadIsReadLetter2024());
    EXPECT_FALSE(IsShown("Button_FB"));
    Tap("Btn_Read");
    EXPECT_THAT(Take(Kind::Event).mid(0, 2), ElementsAre("Letter:Enable", "Letter:Action:Read"));
    WaitForScene("Menu");
}

TEST_F(Letters, TheFirstComesOnceOnAnyWayOutOfTheEighthResult) {
    BePlaying(1);
    for (const auto& [result, button] :
         {std::pair{"ResultWin", "Bnt_Replay"}, {"ResultLose", "Bnt_Upgrade"}, {"ResultOut", "Bnt_Replay"}}) {
        // Set again on each pass, because finishing the match makes it the eighth. After the loop
        // the count is left alone, so the next result brings no letter although none was read.
        PlayerPrefsHelper::SavePlayTimes(7);
        LeaveAResult(result, button);
        WaitForScene("Letter");
    }
    Tap("Btn_Back");
    WaitForScene("Menu");

    LeaveAResult("ResultWin", "Bnt_Upgrade");
    WaitForScene("Upgrade");
    EXPECT_FALSE(PlayerPrefsHelper::LoadIsReadLetter());
}

TEST_F(Letters, TheSecondComesFromLevel25UntilItIsOpened) {
    BePlaying(7, 24);
    LeaveTheUpgradeList();
    WaitForScene("Menu");

    // Exactly the price of one upgrade, which takes the candidate from level 24, where no letter
    // came, to 25.
    PlayerPrefsHelper::SaveTicket(Record().price_NextUpgrade);
    Open("Upgrade");
    for (const char* path : {"Tile_7/Panel_Anim/Candidate", "Button_Upgrade", "Btn_Back"}) Tap(path);
    WaitForScene("Upgrade");
    Back();
    WaitForScene("Letter2024");
    Tap("Btn_Back");
    WaitForScene("Menu");
    EXPECT_THAT(Take(Kind::Event), Contains("Letter2024:Action:Close"));

    Links::instance->VideoPlaylistURL = "https://example.com/videos";
    LeaveTheUpgradeList();
    ReadToTheEnd("Letter2024");
    Tap("Button_FB");
    EXPECT_THAT(Take(Kind::Link), ElementsAre("https://example.com/videos"));
    Tap("Btn_Read");
    WaitForScene("Menu");

    LeaveTheUpgradeList();
    WaitForScene("Menu");
}

}  // namespace
}  // namespace tollivar
