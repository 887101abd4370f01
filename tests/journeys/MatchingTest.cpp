/*
 * Drives the game through its matchmaking screens and checks what the player sees, what is saved
 * and what reaches the table service. Search opens the screen and tells whether rivals turned up,
 * and PlayItOut takes a found match to its result. Rivals are practice opponents, rows in Azurite,
 * or replies of a LoopbackServer whose handler a test can swap between searches. Replies come in
 * real time and are polled with WaitForReply, while Wait passes game time. A reply is also cached
 * in the saved data, so a test that needs a fresh one restarts at a later hour.
 */
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <set>

#include "journeys/OnlineJourney.h"
#include "match/matching/OpponentSearch.h"
#include "services/AzureCosmosDBClient.h"
#include "support/Azurite.h"
#include "support/Pump.h"

namespace tollivar {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Prefs = PlayerPrefsHelper;

class Matching : public OnlineJourney {
protected:
    Matching() { BePlaying(1, 12); }

    // Puts the partition key into each row by replacing every opening brace, so {"RowKey":"0"}
    // becomes {"PartitionKey":"2,3","RowKey":"0"}. Rows must therefore be flat and not empty, and
    // no name may contain an opening brace.
    static QByteArray Pool(QByteArray rows) {
        rows.replace("{", R"({"PartitionKey":"2,3",)");
        return LoopbackServer::Reply(200, R"({"value":[)" + rows + "]}");
    }

    // True when rivals were found.
    bool Search() {
        Open("Matching");
        WaitForReply([&] { return !IsShown("Image_Matching"); });
        Wait(1.5);
        // Exactly one way on must be open once the search has ended: starting the match or going
        // back.
        EXPECT_NE(CanTap("Button_StartGame"), CanTap("Button_Back"));
        return IsShown("Panel_Info");
    }
    // The sturdier record has to be saved before the start button is tapped, because the match is
    // played from what is stored. The result must count once as an online match and not at all as
    // a single one.
    void PlayItOut(int answer) {
        Candidate player = Record();
        MakeSturdy(player);
        Prefs::SaveCandidate(player.id, player);
        Tap("Button_StartGame");
        WaitForScene("Game");
        PlayMatch(answer);
        SeeTheResult();
        EXPECT_EQ(Record().onlinewin + Record().onlinelose, 1);
        EXPECT_EQ(Record().win + Record().lose, 0);
    }
    // Left slot first. Tests with rivals from a table compare without order, as either rival may
    // take either slot.
    QStringList OfRivals(const QString& part) {
        return {TextOf("Text_Competitor0" + part), TextOf("Text_Competitor1" + part)};
    }
};

TEST_F(Matching, PracticeRivalsAreFoundAndPlayed) {
    ASSERT_TRUE(Search());
    Picture("Matching-found");
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Matching:Open", "Matching:Search:Success"));
    const Candidate player = CandidateManager::GetSelectedCandidate();
    ASSERT_TRUE(player.isOnline && player.isGameStart);
    for (int k = 0; const Competitor& rival : player.CompetitorArray) {
        EXPECT_TRUE(rival.nickname.startsWith("陪練"));
        EXPECT_EQ(OfRivals("_Nickname")[k], rival.nickname);
        EXPECT_EQ(OfRivals("_Level")[k].toInt(), rival.level);
        // The increment sits in the last check of the loop body, since the checks above need the
        // same k.
        EXPECT_EQ(SpriteOf(QString("Image_Competitor%1").arg(k++)), QString("Candidate/portrait_%1").arg(rival.id));
    }
    PlayItOut(0);
}

TEST_F(Matching, ThreePlayersMeetInOneTable) {
    const Azurite azurite;
    for (const char* name : {"阿美", "小胖", "里長嬤"}) {
        // The new seed also names the data directory, so each round is a separate player with a
        // save of their own, while all three share one Azurite table. The game is left running as
        // the last of them, whose rivals must be the first two.
        options.dataDir = folder.filePath(QString::number(++options.seed));
        RestartWith({{"ConnectionString", azurite.ConnectionString()}});
        BePlaying(4);
        Open("ProfileEdit");
        Tap(QString("Area_%1").arg(options.seed));
        ASSERT_EQ(SaveProfile(name), "Status/success");
    }
    ASSERT_TRUE(Search());
    EXPECT_THAT(OfRivals("_Nickname"), UnorderedElementsAre("阿美", "小胖"));
    EXPECT_THAT(OfRivals("_AreaTag"), UnorderedElementsAre("#後山自成一國", "#竹蜻蜓研發中心"));
    PlayItOut(1);

    const Candidate player = Record();
    // Without this check an empty list would let the loops below pass without looking at a single
    // question.
    ASSERT_EQ(player.NormalQuizForMassSelectionUnlockList.size(), 3);
    for (const QuizKind kind : kQuizKinds) {
        for (const int question :
             OfKind(kind, player.NormalQuizForMassSelectionUnlockList, player.EventQuizForMassSelectionUnlockList)) {
            std::optional<AnalysisEntity> row;
            // The upload may still be under way, so the query is sent again on each poll until the
            // row exists. The 4 is the candidate from BePlaying(4), and the middle count is 1
            // because PlayItOut(1) gave answer 1.
            WaitForReply([&] {
                row = Await<std::optional<AnalysisEntity>>([&](auto done) {
                    AzureCosmosDBClient::instance->GetAnalysisEntity(MinorTypeOf(kind), question, 4, done);
                });
                return row.has_value();
            });
            EXPECT_THAT(row->Counts(), ElementsAre(0, 1, 0));
        }
    }
}

TEST_F(Matching, RivalsLevelsLieAroundThePlayers) {
    // The expected ends fit a window from level - 20 to level + 19, held within 1 to 98. Level 50
    // gives 30 to 69, level 1 starts at 1 instead of -19, and level 99 stops at 98 instead of 118.
    for (const auto& [level, lowest, highest] : {std::tuple{1, 1, 20}, {50, 30, 69}, {99, 79, 98}}) {
        BePlaying(3, level);
        std::set<int> seen;
        // The widest window holds 40 levels, so 400 draws make it very likely that both of its
        // ends come up.
        for (int draw = 0; draw < 400; ++draw) seen.insert(OpponentSearch::CreateCompetitor(0, {}).Level);
        EXPECT_EQ(std::pair(*seen.begin(), *seen.rbegin()), std::pair(lowest, highest));
    }
}

TEST_F(Matching, OtherPeoplesProfilesAreTamedAndCachedForFourHours) {
    LoopbackServer server(LoopbackServer::Always(Pool(R"({"RowKey":"0000","UDID":"me","Name":"我"},
                {"RowKey":"0001","UDID":"a","Name":"<b>大\n聲</b>公公公公公🐻公公","AgeTag":5,"RegionTag":-1},
                {"RowKey":"0002","UDID":"b","Name":" ","AgeTag":-9,"RegionTag":22})")));
    Prefs::SaveUDID("me");
    Prefs::SaveNickname("一二三四五六七八九十甲乙丙丁戊己");
    Prefs::SaveRegionTag(3);
    UseTableAt(server);
    ASSERT_TRUE(Search());
    // The line break becomes a space, the tags stay as plain text, and the name stops after 15
    // characters, just before the bear. A blank name gets a stock phrase. The player's own row,
    // known by its UDID, is not offered as a rival.
    EXPECT_THAT(OfRivals("_Nickname"), UnorderedElementsAre("<b>大 聲</b>公公公公公", "還沒想好名字"));
    // The region tags -1 and 22 end on one and the same area, as the age tags 5 and -9 do on one
    // age, so numbers outside the lists still give a text.
    EXPECT_THAT(OfRivals("_AreaTag"), testing::Each("#臨時偏安首都"));
    EXPECT_THAT(OfRivals("_AgeTag"), testing::Each("#你不要旋轉我"));
    Picture("Matching-long-names");

    server.handler = LoopbackServer::Always(Pool(R"({"RowKey":"0000","UDID":"me"},{"RowKey":"0001","UDID":"a"})"));
    // The server now has one opponent left, yet the search succeeds because the first reply is
    // still in use at 15:55. By 16:10 it has expired and the pool is fetched again, which makes
    // two requests in all.
    Restart("2026-06-01T15:55:00");
    EXPECT_TRUE(Search());
    EXPECT_THAT(Take(Journal::Kind::Event).last(2), ElementsAre("Matching:Open", "Matching:Search:Success"));
    Restart("2026-06-01T16:10:00");
    EXPECT_FALSE(Search()) << "one opponent is not enough";
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(Matching, APlayerInSeveralSlotsIsOneRival) {
    // Both rows carry UDID a, so they count as one rival, and one is too few for a match.
    LoopbackServer server(LoopbackServer::Always(
        Pool(R"({"RowKey":"0003","UDID":"a","Name":"阿美"},{"RowKey":"0017","UDID":"a","Name":"阿美"})")));
    UseTableAt(server);
    EXPECT_FALSE(Search());

    server.handler = LoopbackServer::Always(Pool(R"({"RowKey":"0003","UDID":"a","Name":"阿美"},
                {"RowKey":"0017","UDID":"a","Name":"阿美"},{"RowKey":"0021","UDID":"b","Name":"小胖"})"));
    // The later hour puts the first reply past its four hours, so that the new handler is asked.
    Restart("2026-06-01T16:10:00");
    ASSERT_TRUE(Search());
    EXPECT_THAT(OfRivals("_Nickname"), UnorderedElementsAre("阿美", "小胖"));
}

TEST_F(Matching, OfflineItFailsAndSetsNothingUp) {
    GoOffline();
    EXPECT_FALSE(Search());
    Picture("Matching-failed");
    EXPECT_THAT(Take(Journal::Kind::Event), ElementsAre("Matching:Open", "Matching:Search:Failure"));
    EXPECT_FALSE(CandidateManager::GetSelectedCandidate().isGameStart);
}

TEST_F(Matching, AReplyAfterTheScreenHasGoneIsOnlyCached) {
    LoopbackServer server(LoopbackServer::Always(Pool(R"({"RowKey":"0","UDID":"a"},{"RowKey":"1","UDID":"b"})")));
    UseTableAt(server);
    Open("Matching");
    // Leaves the search before its reply is awaited. The reply may still fill the cache, but must
    // not set up a match for a screen that is gone.
    Open("Profile");
    WaitForReply([] { return Prefs::LoadOnlineOpponentInfoData().has_value(); });
    EXPECT_FALSE(CandidateManager::GetSelectedCandidate().isGameStart);
}

TEST_F(Matching, ASilentServerEndsOnTheFailureView) {
    UseSilentTable();
    Open("Matching");
    // Game time passes faster than the server's real 500 ms of silence, so the picture still shows
    // the search. The end of it has to be awaited in real time.
    Wait(1.2);
    Picture("Matching-searching");
    WaitForReply([&] { return CanTap("Button_Back"); });
    EXPECT_TRUE(IsShown("Image_MatchingFailure"));
    Tap("Button_Back");
    WaitForScene("Menu");
}

TEST_F(Matching, WithFriendsChecksTheIdsAndThenOnlyWaits) {
    Open("MatchingWithFriend");
    Wait(1);
    Picture("MatchingWithFriend");
    driver->Type("InputField_Competitor0", "小明1");
    // One character outside letters and digits discards the whole entry, including the valid 1.
    EXPECT_EQ(TextOf("InputField_Competitor0"), "");
    Tap("Button_Search");
    EXPECT_EQ(TextOf("InputField_Competitor0/Placeholder"), "輸入英文和數字");

    driver->Type("InputField_Competitor0", " Ab1 ");
    // A tap elsewhere ends an edit too, before the search reads the fields.
    Tap("InputField_Competitor1");
    // Sent straight to the window, the text lands in the field that has the focus and leaves its
    // edit open. The search tap must then finish that edit itself.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, "aB1");
    QCoreApplication::sendEvent(&driver->TheGame().Window(), &typed);
    EXPECT_EQ(TextOf("InputField_Competitor0"), " ab1 ");
    Wait(1);
    Tap("Button_Search");
    Wait(1);
    EXPECT_EQ(TextOf("InputField_Competitor1"), "ab1");
    // The fields hold " ab1 " and "ab1", the same id but for spaces and case, so the search does
    // not start and both buttons stay usable.
    EXPECT_TRUE(CanTap("Button_Search") && CanTap("Button_Back"));

    Tap("Button_Share");
    Wait(0.2);
    const QImage invitation(Device::TemporaryCachePath() + "/WithFriendImg.png");
    // Multiplying first keeps the integer division exact for longer: a width of 720 gives 914400 /
    // 1440 = 635.
    const int side = options.size.width() * 1270 / 1440;
    EXPECT_EQ(invitation.size(), QSize(side, side));
    EXPECT_THAT(Take(Journal::Kind::Share), testing::IsEmpty());

    // With the second field empty, a single id is enough to start waiting. Both buttons are then
    // out of reach, and the back key is the way out.
    driver->Type("InputField_Competitor1", "");
    Tap("Button_Search");
    Wait(1);
    EXPECT_FALSE(CanTap("Button_Search") || CanTap("Button_Back"));
    Picture("MatchingWithFriend-waiting");
    Back();
    WaitForScene("Menu");
}

}  // namespace
}  // namespace tollivar
