/*
 * Plays the upgrade screens from the list of candidates to the card of one of them. Each journey
 * writes the preferences it needs, opens a scene, taps widgets by name, and then compares the
 * saved record with what is on screen. Taking a kind of journal entry also empties it, so an
 * expectation covers just what happened since the last take, and a stray sound or event in between
 * makes it fail.
 */
#include "journeys/Journey.h"
#include "platform/Device.h"
#include "services/ApplovinInit.h"
#include "state/OfferWindow.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = Journal::Kind;
using Prefs = PlayerPrefsHelper;

class UpgradeScreens : public Journey {
protected:
    // Candidate 1 starts at level 12, so a first purchase ends at 13 and a second at 14.
    UpgradeScreens() { BePlaying(1, 12); }

    static Candidate Record(int id = 1) { return CandidateManager::GetCandidate(id); }

    // Both preferences are written before the scene opens, so the card comes up with this balance
    // and this candidate.
    void OpenCard(int tickets, int id = 1) {
        Prefs::SaveTicket(tickets);
        Prefs::SaveSelectedCandidateID_UpgradeDetail(id);
        Open("UpgradeDetail");
    }

    // Leaves five tickets, and taps for one more level.
    void BuyOneLevelAndFallShort() {
        // The price is read before the purchase, so the first tap spends all but five tickets. The
        // second tap asks for the next level, whose price those five must not cover.
        OpenCard(Record().price_NextUpgrade + 5);
        Tap("Button_Upgrade");
        Tap("Button_Upgrade");
    }

    // The balance must agree in the save and in both labels. toInt returns 0 for text with group
    // separators, so the labels have to show plain digits.
    void ExpectTickets(int tickets) {
        EXPECT_EQ(Prefs::LoadTicket(), tickets);
        EXPECT_EQ(TextOf("Text_TotalTicket").toInt(), tickets);
        EXPECT_EQ(TextOf("Text_TicketCount").toInt(), tickets);
    }
};

TEST_F(UpgradeScreens, ALevelIsBoughtAndKept) {
    CandidateManager::GameInit();
    Candidate before = Record();
    ASSERT_TRUE(before.isGameStart);
    before.win = 23;
    before.lose = 8;
    Prefs::SaveCandidate(1, before);
    Prefs::SaveTicket(12480);
    Open("Upgrade");
    Wait(1);
    Picture("Upgrade");
    EXPECT_TRUE(IsShown("Tile_1/Panel_Anim/Candidate/ImageSelect"));
    for (const int id : CandidateManager::HiddenCandidateArray) EXPECT_FALSE(Record(id).isLock);

    Tap("Tile_1/Panel_Anim/Candidate");
    WaitForScene("UpgradeDetail");
    Wait(1);
    Picture("UpgradeDetail");
    EXPECT_TRUE(IsShown("Text_MatchWarning"));
    // Drops the sounds made on the way here, so the next take holds the purchase alone.
    Take(Kind::Sound);
    Tap("Button_Upgrade");
    EXPECT_THAT(Take(Kind::Sound), ElementsAre("Clip_Upgrade"));
    Wait(0.3);
    Picture("UpgradeDetail-bought");
    Wait(1.5);
    ExpectTickets(12480 - before.price_NextUpgrade);
    // The two labels joined: level 13 now, 14 as the next one.
    EXPECT_EQ(TextOf("TextLevel") + TextOf("Text_Upgrade_Level"), "1314");

    // Read after a restart, so the values come from what was saved. The expected gains are those
    // announced at level 12, and the running match is over, as the warning on the card implied.
    Restart();
    const Candidate after = Record();
    EXPECT_EQ(after.level, 13);
    EXPECT_EQ(after.supporter, before.supporter + before.supporter_NextUpgrade);
    EXPECT_EQ(after.funds, before.funds + before.funds_NextUpgrade);
    EXPECT_EQ(after.voterate, before.voterate + before.voterate_NextUpgrade);
    EXPECT_FALSE(after.isGameStart);
}

TEST_F(UpgradeScreens, QuickTapsStopAtTheHighestLevelAndBackStillAppears) {
    BePlaying(13, 97);
    OpenCard(99999, 13);
    Wait(0.45);
    // Two taps in a row must both count: 97 to 98 to 99, where the button gives way to the
    // highest-level text.
    for (int taps = 0; taps < 2; ++taps) driver->Tap("Button_Upgrade");
    Wait(2);
    Picture("UpgradeDetail-highest");
    EXPECT_EQ(Record(13).level, 99);
    EXPECT_FALSE(IsShown("Button_Upgrade"));
    EXPECT_TRUE(IsShown("Text_WhenMaxLevel"));
    // The prices are not spelled out here; what this checks is that both labels settle on the
    // saved balance.
    ExpectTickets(Prefs::LoadTicket());
    Tap("Btn_Back");
    WaitForScene("Upgrade");
}

TEST_F(UpgradeScreens, AnAdGrantsExactlyTheMissingTickets) {
    BuyOneLevelAndFallShort();
    // Read after the first purchase, so this is the price from 13 to 14. With five tickets in
    // hand, the offer must be for price - 5.
    const int price = Record().price_NextUpgrade;
    EXPECT_EQ(TextOf("Text_UpgraderewardsTicketsCount"), QString("+%1").arg(price - 5));
    EXPECT_EQ(TextOf("Text_UpgraderewardsRemainingTimes"), "4");
    Wait(1.8);
    EXPECT_FALSE(IsShown("Button_UpgraderewardsClose"));
    Wait(1);
    Picture("UpgradeDetail-offer");

    WatchAd("Button_UpgraderewardsWatchADs");
    // WatchAd has already delivered the reward. A repeated callback must not pay again: the
    // balance stays at 5 + (price - 5), and each event appears once.
    ApplovinInit::instance->OnRewardedVideoReceivedReward();
    EXPECT_EQ(Prefs::LoadTicket(), price);
    EXPECT_THAT(Take(Kind::Event), ElementsAre("Upgraderewards:WatchADs:Click", "Upgraderewards:WatchADs:Complete",
                                               "WatchAds:Upgraderewards"));

    // Spent while the grant is still being counted and its tickets are in the air.
    Tap("Button_Upgrade");
    Take(Kind::Sound);
    Wait(3.5);
    // The grant covered the price exactly, so nothing is left, although the counting animation was
    // still running when the tickets were spent.
    ExpectTickets(0);
    EXPECT_EQ(Record().level, 14);
    EXPECT_GT(Take(Kind::Sound).count("Clip_Tap"), 15);

    // Falling short again on the same card after the ad brings no second offer.
    Tap("Button_Upgrade");
    EXPECT_FALSE(IsShown("Panel_Upgraderewards"));
}

TEST_F(UpgradeScreens, WithoutALevelBoughtOrAnOfferLeftTheCardOnlyShakes) {
    OpenCard(0);
    Tap("Button_Upgrade");
    Wait(0.2);
    // Comes while the card still reacts to the first tap, so the shortage is logged once, not
    // twice.
    driver->Tap("Button_Upgrade");
    EXPECT_FALSE(IsShown("Panel_Upgraderewards"));
    EXPECT_EQ(Take(Kind::Log).count("Ticket Not Enough"), 1);

    // The label counts the offers left after the one on show. It read 4 on the first offer, so
    // after four are taken here the next panel shows 0, and the one after that never opens.
    for (int offer = 0; offer < 4; ++offer) kUpgradeRewardOffers.Take();
    BuyOneLevelAndFallShort();
    EXPECT_EQ(TextOf("Text_UpgraderewardsRemainingTimes"), "0");
    Tap("Button_UpgraderewardsClose");
    EXPECT_THAT(Take(Kind::Event), ElementsAre("Upgraderewards:Close"));

    BuyOneLevelAndFallShort();
    EXPECT_FALSE(IsShown("Panel_Upgraderewards"));
    EXPECT_THAT(Take(Kind::Log), Contains("Ticket Not Enough"));
}

TEST_F(UpgradeScreens, TheWatchButtonWaitsForAnAd) {
    GoOffline();
    BuyOneLevelAndFallShort();
    Wait(1);
    EXPECT_FALSE(CanTap("Button_UpgraderewardsWatchADs"));
    Picture("UpgradeDetail-no-ad");
    // The panel opens offline too; its watch button comes alive once the network is back, without
    // reopening the card.
    Device::instance->SetNetwork(Device::Network::Reachable);
    Tap("Button_UpgraderewardsWatchADs");
    WaitFor("Panel_Ad");
}

TEST_F(UpgradeScreens, ADoubleTapOnALockedTileShowsOneAd) {
    Open("Upgrade");
    Tap("Tile_8/Panel_Anim/Candidate");
    Wait(0.2);
    driver->Tap("Tile_8/Panel_Anim/Candidate");
    Tap("Button_CloseAd");
    // Leaves time for a second ad to show itself, had the double tap asked for two.
    Wait(1);
    EXPECT_FALSE(IsShown("Panel_Ad"));
}

TEST_F(UpgradeScreens, AnAdUnlocksItsCandidateWhoCanThenBeChosen) {
    // A count above zero, so that its reset on choosing another candidate can be seen.
    Prefs::SavePlayForLoveCount(3);
    Open("Upgrade");
    // Three locked tiles are tapped, but two ad clicks are expected: tile 9 starts no ad, the ad
    // of tile 8 is closed early, and the ad of tile 11 is watched to its end. So 11 alone is
    // unlocked, and one watched ad is counted.
    Tap("Tile_9/Panel_Anim/Candidate");
    Wait(1);
    Tap("Tile_8/Panel_Anim/Candidate");
    Tap("Button_CloseAd");
    WatchAd("Tile_11/Panel_Anim/Candidate");
    WaitForScene("UpgradeDetail");
    EXPECT_TRUE(Record(9).isLock);
    EXPECT_TRUE(Record(8).isLock);
    EXPECT_FALSE(Record(11).isLock);
    EXPECT_EQ(Prefs::LoadWatchRewardedADsCount(), 1);
    // Unlocking does not choose: candidate 1 stays selected until Button_Select is tapped.
    EXPECT_EQ(Prefs::LoadSelectedCandidateID(), 1);
    Wait(1);
    Picture("UpgradeDetail-unlocked");

    Tap("Button_Select");
    EXPECT_EQ(Prefs::LoadSelectedCandidateID(), 11);
    EXPECT_EQ(Prefs::LoadPlayForLoveCount(), 0);
    EXPECT_TRUE(IsShown("SelectedBtn"));
    EXPECT_THAT(Take(Kind::Event), ElementsAre("UnlockCandidate:WatchADs:Click", "UnlockCandidate:WatchADs:Click",
                                               "UnlockCandidate:WatchADs:Complete", "WatchAds:UnlockCandidate",
                                               "CharacterSwitch:Character_11"));
    Take(Kind::Sound);
    Back();
    WaitForScene("Upgrade");
    EXPECT_THAT(Take(Kind::Sound), IsEmpty());
    Back();
    WaitForScene("Menu");
}

}  // namespace
}  // namespace tollivar
