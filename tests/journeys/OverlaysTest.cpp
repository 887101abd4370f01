/*
 * Puts the desktop's overlay panels through their paces on top of a running scene: the rewarded
 * advert, the leaderboard and the share panel, and also the reminders tied to the app's pause. The
 * fixture opens the Disclaimer and counts reward signals in `rewards`. Each test then calls a
 * service through its `instance`, lets game time pass with Wait, and reads the panel by the names
 * of its items.
 */
#include <QClipboard>
#include <QGuiApplication>

#include "desktop/Adverts.h"
#include "journeys/Journey.h"
#include "services/ApplovinInit.h"
#include "services/BoardIds.h"
#include "services/GooglePGS.h"
#include "services/NativeShare.h"

namespace tollivar {
namespace {

using testing::ElementsAre;

// The disclaimer moves on by itself after a few seconds, so it tells whether the scene was paused.
class DesktopOverlays : public Journey {
protected:
    DesktopOverlays() {
        BePlaying(1);
        Open("Disclaimer");
        Wait(0.1);
        ApplovinInit::instance->RewardedVideoReceivedReward.Subscribe(life, [this] { ++rewards; });
    }

    Lifetime life;
    int rewards = 0;
};

TEST_F(DesktopOverlays, EverySpotPausesTheSceneAndPaysOnceAtItsEnd) {
    QSet<QString> products;
    for (int watched = 0; watched < std::ssize(Adverts()); ++watched) {
        ApplovinInit::instance->ShowRewardedAd();
        // The second request comes while the first spot is up. It must not queue another one, as
        // each round may raise `rewards` by one only.
        ApplovinInit::instance->ShowRewardedAd();
        Wait(3.5);
        EXPECT_EQ(TextOf("Text_Countdown"), "2 秒後獲得獎勵");
        products << TextOf("Text_Product");
        Picture(QString("AdSpot-%1").arg(watched));
        // The reward falls due between 4.9 and 5.1 seconds: 3.5 + 1.4 is still too early, and 0.2
        // more is enough. At 3.5 seconds the countdown reads 2, so it rounds up.
        Wait(1.4);
        EXPECT_EQ(rewards, watched);
        Wait(0.2);
        EXPECT_EQ(rewards, watched + 1);
    }
    // The set drops duplicates, so equal sizes mean that no spot was shown twice before all had
    // their turn.
    EXPECT_EQ(products.size(), std::ssize(Adverts()));
    EXPECT_EQ(SceneName(), "Disclaimer");
}

TEST_F(DesktopOverlays, LeavingASpotEarlyEarnsNothing) {
    for (const bool byKey : {true, false}) {
        ApplovinInit::instance->ShowRewardedAd();
        Tap("Button_Product");
        // The first round leaves with the Back key, the second with the close button. The tap on
        // the product before it must neither earn a reward nor stop either way out.
        byKey ? Back() : Tap("Button_CloseAd");
        Wait(0.1);
        EXPECT_FALSE(IsShown("Panel_Ad"));
        EXPECT_TRUE(ApplovinInit::instance->IsRewardedAdReady());
    }
    EXPECT_EQ(rewards, 0);
}

TEST_F(DesktopOverlays, ABoardOpensOnceWithThePlayerOnIt) {
    PlayerPrefsHelper::SaveNickname("石虎後援會長");
    // Asked for twice, yet the single Back further down must leave no board on the screen.
    for (int taps = 0; taps < 2; ++taps)
        GooglePGS::instance->SubmitScoreWithShowLeaderboardUI(500, BoardIds::SingleWins(1));
    Wait(1);
    EXPECT_EQ(TextOf("Text_Subject") + TextOf("Text_BoardName"), "石虎妹單人勝場榜");
    EXPECT_EQ(TextOf("Row_0/Text_Name") + TextOf("Row_0/Text_Score"), "石虎後援會長500 勝");
    Picture("Leaderboard");

    Tap("Button_NextBoard");
    Tap("Button_Weekly");
    EXPECT_EQ(TextOf("Row_12/Text_Score"), "尚無成績");
    Picture("Leaderboard-weekly");
    Back();
    Wait(0.1);
    EXPECT_FALSE(IsShown("Panel_Board"));

    GooglePGS::instance->ShowLeaderboardUI();
    Wait(1);
    Picture("Leaderboard-rich");
    Tap("Button_PreviousBoard");
    EXPECT_EQ(TextOf("Text_Subject") + TextOf("Text_BoardName"), "神祕候選人應援榜");
}

TEST_F(DesktopOverlays, ASharedPictureGoesOnTheClipboardWithItsText) {
    // The space in the name has to reach the panel and the journal unchanged.
    const QString path = Device::TemporaryCachePath() + "/shared img.png";
    Wait(1.5);
    ASSERT_TRUE(driver->Shot().save(path));
    NativeShare::instance->Share(path);
    Wait(1);
    EXPECT_EQ(TextOf("Text_SharePath"), path);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#2024Tollivar");
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), options.size);
    EXPECT_THAT(Take(Journal::Kind::Share), ElementsAre(path + " #2024Tollivar"));
    Picture("Share");
    Tap("Button_CloseShare");
    Wait(0.1);
    EXPECT_FALSE(IsShown("Panel_Share"));

    NativeShare::instance->Share(Device::TemporaryCachePath() + "/a-picture-that-was-never-written-to-this-folder.png");
    Wait(1);
    EXPECT_EQ(TextOf("Text_ShareStatus"), "圖片沒有存成功，\n請再試一次。");
    Picture("Share-failed");
}

TEST_F(DesktopOverlays, RemindersFollowTheAppsPause) {
    driver->TheGame().SetPaused(true);
    EXPECT_EQ(Take(Journal::Kind::Notification).size(), 3);
    driver->TheGame().SetPaused(false);
    // Take empties what it returns, so the three reminders set by the pause are gone from the
    // journal and only the effect of resuming is left.
    EXPECT_THAT(Take(Journal::Kind::Notification), ElementsAre("cancel all"));
}

}  // namespace
}  // namespace tollivar
