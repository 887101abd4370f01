/*
 * Checks the cheering screens, where candidates gather points that rank them and earn bonuses for
 * a match. Restart puts the clock inside or outside a cheering period; points wait in the save as
 * pending, are sent when the screen opens, and the top of the ranking is stored by place. The
 * campaign test follows a point from an answer to the head start in the next match. The
 * CheerOnline tests point both endpoints at a loopback server, whose handler decides the reply,
 * and expect points that were not taken to stay pending.
 */
#include "journeys/Campaign.h"
#include "journeys/OnlineJourney.h"
#include "support/Pump.h"

namespace tollivar {
namespace {

using Kind = Journal::Kind;
using Prefs = PlayerPrefsHelper;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kInFirstPeriod = "2024-02-12T19:54:00";
constexpr auto kInSecondPeriod = "2027-12-05T12:00:00";
constexpr int kPlayed = 7;

class Cheer : public OnlineJourney {
protected:
    Cheer() {
        Restart(kInSecondPeriod);
        BePlaying(kPlayed);
        // The tips would cover the screen, so they are switched off here. The campaign test below
        // has another base class and has to close them by hand.
        Prefs::SaveRootingForNeedTips(false);
    }

    // Places count from 1 here, and a place with nothing stored reads as -1.
    static std::array<int, 3> StoredRanking() {
        return {Prefs::LoadCheerRanking(1), Prefs::LoadCheerRanking(2), Prefs::LoadCheerRanking(3)};
    }
    QString CardText(int place, const QString& name) {
        // The slash keeps card 1 from matching cards 10 to 14.
        const QString card = QString("BounsCardItem_%1/").arg(place);
        for (const Driver::Sight& sight : driver->Look()) {
            if (sight.path.contains(card) && sight.path.endsWith('/' + name)) return TextOf(sight.path);
        }
        return "hidden";
    }
};

TEST_F(Cheer, OutsideThePeriodThereIsACountdownAndTheHistory) {
    Restart("2027-11-27T19:54:01");
    Open("RootingFor");
    Wait(1);
    // The seconds are dropped: 19:54:01 is 4 hours, 5 minutes and 59 seconds before midnight, with
    // three whole days to follow.
    EXPECT_EQ(TextOf("Text_CountdownTime"), "3天4小時5分");
    for (const char* absent : {"Text_Msg", "Panel_Main", "Btn_Tips", "Btn_Leaderboard", "Btn_RootingForLove"}) {
        EXPECT_FALSE(IsShown(absent)) << absent;
    }
    Picture("RootingFor-closed");

    // Empties the sounds heard so far, so that the journal below begins with the tap.
    Take(Kind::Sound);
    Tap("Btn_History");
    QStringList heardThenSent;
    for (const auto& [kind, text] : driver->TakeJournal()) {
        if (kind == Kind::Sound || kind == Kind::Event) heardThenSent << text;
    }
    EXPECT_THAT(heardThenSent, ElementsAre("Clip_Tap", "RootingForLove:EnterRootingForHistory:"));
    WaitForScene("RootingForHistory");
    Wait(1);
    Picture("RootingForHistory");
    driver->Scroll("Scroll_History", 0);
    Picture("RootingForHistory-end");
    Tap("Btn_RootingFor");
    WaitForScene("RootingFor");
    Tap("Btn_History");
    WaitForScene("RootingForHistory");
    Tap("Btn_Back");
    WaitForScene("Menu");
}

TEST_F(Cheer, ThePlayedCandidatesPointsAreSentAndRanked) {
    // Points wait under each candidate until they are sent. Only those of the played one go out:
    // its 1234 becomes 0 below, while candidate 3 keeps its 9.
    Prefs::SaveRootingForYourAidPointTemp(kPlayed, 1234);
    Prefs::SaveRootingForYourAidPointTemp(3, 9);
    Restart(kInFirstPeriod);
    Prefs::SaveRootingForNeedTips(true);
    Open("RootingFor");
    Wait(3);
    EXPECT_EQ(TextOf("Text_CountDays_Tips") + TextOf("Text_CountHours_Main") + TextOf("Text_CountMins_Main"), "345");
    Picture("RootingFor-tips");
    Tap("TipToggle");
    EXPECT_FALSE(Prefs::LoadRootingForNeedTips());
    Back();
    Picture("RootingFor");

    EXPECT_THAT(StoredRanking(), ElementsAre(kPlayed, 0, 1));
    EXPECT_EQ(Prefs::LoadRootingForYourAidPointTemp(kPlayed), 0);
    EXPECT_EQ(Prefs::LoadRootingForYourAidPointTemp(3), 9);
    EXPECT_EQ(CardText(0, "Text_TotalAidPoint") + '/' + CardText(0, "Text_YourAidPoint"), "1234/1234");
    QStringList bonuses;
    for (int place = 0; place < 4; ++place) {
        for (const QString stat : {"Supporter", "Voterate", "Funds"}) bonuses << CardText(place, "Panel_Bouns_" + stat);
    }
    // Read in threes, as supporters, vote rate and funds of one place: the first gets 125萬 and
    // 1000萬, the second 75萬 and 7.5%, the third 75萬 alone, the fourth nothing.
    EXPECT_EQ(bonuses.join(' '), "125萬 hidden 1000萬 75萬 7.5% hidden 75萬 hidden hidden hidden hidden hidden");
    driver->Scroll("Panel_Main", 0);
    EXPECT_EQ(CardText(14, "Text_Name"), "神祕候選人");
    Picture("RootingFor-end");

    Tap("Btn_Leaderboard");
    WaitFor("Panel_Board");
    EXPECT_THAT(Take(Kind::Score).join(' ').toStdString(), HasSubstr("1234"));
    EXPECT_THAT(Take(Kind::Event), ElementsAre("RootingForLove:EnterRootingPage", "RootingForLove:CanRootingForLove",
                                               "RootingForLove:EnterLeaderboard:"));
}

TEST_F(Cheer, OfflineTheAdOfferSaysWhyItCannotPlay) {
    GoOffline();
    Open("RootingFor");
    WaitFor("Panel_RootingForLove");
    EXPECT_EQ(TextOf("Button_RootingForLoveWatchADs"), "連上網路才能看");
    EXPECT_FALSE(CanTap("Button_RootingForLoveWatchADs"));
}

TEST_F(Cheer, AnAdEarnsThirtyPointsOnceInTwelveHours) {
    Open("RootingFor");
    WaitFor("Panel_RootingForLove");
    Wait(1);
    EXPECT_EQ(TextOf("Text_RootingForLoveDesc"), "要不要立刻為柴里長增加30點應援?");
    Picture("RootingFor-offer");
    Back();
    EXPECT_FALSE(IsShown("Panel_CountdownMain"));

    Open("RootingFor");
    Wait(4);
    EXPECT_FALSE(IsShown("Panel_RootingForLove")) << "it opens by itself once in a run";
    Tap("Btn_RootingForLove");
    Tap("Button_RootingForLoveWatchADs");
    // Closed before its end, the ad pays nothing. The second one is left to run, and brings the 30
    // points and one watched ad.
    Tap("Button_CloseAd");
    EXPECT_EQ(Prefs::LoadRootingForYourAidPointTemp(kPlayed), 0);
    Tap("Button_RootingForLoveWatchADs");
    Wait(9);
    EXPECT_EQ(Prefs::LoadRootingForYourAidPoint(kPlayed), 30);
    EXPECT_EQ(Prefs::LoadWatchRewardedADsCount(), 1);
    EXPECT_EQ(CardText(0, "Text_TotalAidPoint"), "30");
    EXPECT_THAT(Take(Kind::Event), Contains("WatchAds:RootingForLove"));
    EXPECT_FALSE(IsShown("Btn_RootingForLove"));
    Picture("RootingFor-cheered");

    // The ad was seen within a minute after 12:00, so 23:59 still lies inside the twelve hours and
    // 00:01 just past them.
    for (const auto& [now, isOffered] : {std::pair{"2027-12-05T23:59:00", false}, {"2027-12-06T00:01:00", true}}) {
        Restart(now);
        Open("RootingFor");
        Wait(3);
        EXPECT_EQ(IsShown("Btn_RootingForLove"), isOffered) << now;
    }
}

using CheerCampaign = Campaign;

TEST_F(CheerCampaign, PointsEarnedInOneMatchGiveAHeadStartInTheNext) {
    Restart(kInSecondPeriod);
    BePlaying(kPlayed);
    SetUpMatch(MakeSturdy);
    Open("Game");
    OpenQuestion();
    EXPECT_FALSE(IsShown("Image_Main_IsRootingFor"));
    GiveAnswer();

    Open("RootingFor");
    Tap("Button_TipsClose");
    EXPECT_EQ(TextOf("BounsCardItem_0/Panel_Anim/Text_Name"), "柴里長");
    EXPECT_EQ(TextOf("BounsCardItem_0/Panel_Anim/Text_TotalAidPoint"), "1");

    SetUpMatch();
    Open("Game");
    WaitFor("Image_Main_IsRootingFor");
    // The bonus shown on the card of the first place: 125萬 is 1,250,000 supporters and 1000萬 is
    // 10,000,000 in funds. The single point from the answer is enough for that place.
    EXPECT_EQ(Record().supporterOnGame - Record().supporter, 1'250'000);
    EXPECT_EQ(Record().fundsOnGame - Record().funds, 10'000'000);
    Wait(3.2);
    Picture("Game-cheered");
}

// The cheer functions are a real server's.
class CheerOnline : public Cheer {
protected:
    CheerOnline() {
        UseServer();
        Prefs::SaveRootingForLovePreDatetime(Clock::Now());  // so that no offer covers the screen
    }

    void UseServer() {
        RestartWith(
            {{"mCheerPointsENDPOINT", server.Url("/points")}, {"mCheerRankingsENDPOINT", server.Url("/rankings")}});
    }

    // Candidates 14, 13, 12 and so on down, the last of them replaced.
    static QByteArray Ranking(int places, int lastId) {
        // Ranking(15, 0) gives 14 down to 0, with each candidate named once.
        QStringList entries;
        for (int place = 0; place < places; ++place) {
            entries << QString(R"({"CandidateID":%1,"Points":5})").arg(place == places - 1 ? lastId : 14 - place);
        }
        return LoopbackServer::Reply(200, ('[' + entries.join(',') + ']').toUtf8());
    }

    LoopbackServer server;
};

TEST_F(CheerOnline, ABadRankingIsReportedAndNotStored) {
    // Besides a server error and a page that is not JSON: 14 entries are one short, id 15 lies
    // beyond the last candidate, 14, and a second 13 leaves candidate 0 out.
    for (const QByteArray& reply : {LoopbackServer::Reply(500), LoopbackServer::Reply(200, "<html>"), Ranking(14, 1),
                                    Ranking(15, 15), Ranking(15, 13)}) {
        server.handler = LoopbackServer::Always(reply);
        Open("RootingFor");
        ASSERT_TRUE(PumpUntil([&] { return TextOf("Text_Msg") == "應援團塞車了，傷腦筋!"; }));
        Wait(0.5);
        EXPECT_TRUE(CanTap("Btn_Back"));
        EXPECT_THAT(StoredRanking(), ElementsAre(-1, -1, -1));
    }
    Picture("RootingFor-failed");

    server.handler = LoopbackServer::Always(Ranking(15, 0));
    Open("RootingFor");
    ASSERT_TRUE(PumpUntil([&] { return IsShown("Panel_Main"); }));
    EXPECT_THAT(StoredRanking(), ElementsAre(14, 13, 12));
}

TEST_F(CheerOnline, AServerThatNeverTakesThePointsCanBeLeft) {
    // The server takes requests but sends no reply at all. The way back is hidden at first and
    // shows between 3.4 and 3.9 seconds, so the player is not held for good.
    server.handler = LoopbackServer::Always(std::nullopt);
    Prefs::SaveRootingForYourAidPointTemp(kPlayed, 5);
    Open("RootingFor");
    Wait(3.4);
    EXPECT_FALSE(IsShown("Btn_Back"));
    Wait(0.5);
    EXPECT_TRUE(CanTap("Btn_Back"));
    Picture("RootingFor-waiting");
    Tap("Btn_Back");
    WaitForScene("Menu");
    // Without a reply the points count as not sent, and stay for a later visit.
    EXPECT_EQ(Prefs::LoadRootingForYourAidPointTemp(kPlayed), 5);
}

TEST_F(CheerOnline, ASilentServerEndsOnTheFailureView) {
    server.handler = LoopbackServer::Always(std::nullopt);
    // Set before UseServer, since the new limit takes hold with its restart.
    options.httpLimits.silence = std::chrono::milliseconds(300);
    UseServer();
    Prefs::SaveRootingForYourAidPointTemp(kPlayed, 5);
    Open("RootingFor");
    WaitForReply([&] { return TextOf("Text_Msg") == "應援團塞車了，傷腦筋!"; });
    EXPECT_EQ(server.requests.size(), 2);
    EXPECT_EQ(Prefs::LoadRootingForYourAidPointTemp(kPlayed), 5);
    Tap("Btn_Back");
    WaitForScene("Menu");
}

TEST_F(CheerOnline, OfflineThePointsStayPending) {
    GoOffline();
    Prefs::SaveRootingForYourAidPointTemp(kPlayed, 5);
    Open("RootingFor");
    Wait(2);
    EXPECT_EQ(TextOf("Text_Msg"), "應援團塞車了，傷腦筋!");
    EXPECT_EQ(Prefs::LoadRootingForYourAidPointTemp(kPlayed), 5);
    Tap("Btn_Back");
    WaitForScene("Menu");
}

TEST_F(CheerOnline, RepliesThatComeAfterLeavingAreStillStored) {
    // This reply goes to both endpoints, so the points request below is answered with a ranking
    // too, and its points are counted all the same.
    server.handler = LoopbackServer::Always(Ranking(15, 0));
    Open("RootingFor");
    Open("RootingForHistory");
    EXPECT_TRUE(PumpUntil([] { return Prefs::LoadCheerRanking(1) == 14; }));

    // The same with points to send: after the reply they stand in the candidate's own total,
    // although the screen was left at once.
    Prefs::SaveRootingForYourAidPointTemp(kPlayed, 5);
    Open("RootingFor");
    Open("RootingForHistory");
    EXPECT_TRUE(PumpUntil([] { return Prefs::LoadRootingForYourAidPoint(kPlayed) == 5; }));
}

}  // namespace
}  // namespace tollivar
