/*
 * Runs the app's services with default settings in a test world and checks what they store and
 * answer. Restart builds them anew over the same folder, so a test can tell what was kept on disk
 * from what was only in memory. Requests go through the services' global instances, and Await
 * turns their callbacks into plain results.
 */
#include "app/Services.h"

#include <gmock/gmock.h>

#include <QFile>

#include "platform/Files.h"
#include "support/Pump.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Members = std::optional<std::vector<MemberEntity>>;
using Span = Leaderboards::TimeSpan;

struct RecordedOverlays : Overlays {
    bool ShowSpot(const Advert&, SpotCallbacks) override { return false; }
    // The assignment is meant: it records the boards for RichListScore, and as the address of a
    // reference is not null, it also gives true.
    bool ShowBoard(LocalLeaderboards& shown, const QString&, Span) override { return (boards = &shown); }
    bool ShowShared(const SharedFile&, const QImage&) override { return false; }

    LocalLeaderboards* boards = nullptr;
};

// The game's services with no settings at all.
class LocalServices : public testing::Test {
protected:
    LocalServices() { Restart(); }

    void Restart(bool offline = false) {
        for (const QuizKind kind : kQuizKinds) QuizLibrary::Publish(kind, std::nullopt);
        world.device.SetNetwork(offline ? Device::Network::Unreachable : Device::Network::Reachable);
        // Drops the recorded pointer, which belongs to the services about to be replaced.
        overlays = {};
        // The optional destroys the old services before it builds the new ones, so two sets never
        // share the folder.
        services.emplace(Settings(), Services::Options{world.folder.path(), offline, true}, overlays);
        world.Wait(0.2);
    }
    static bool Cheer(int candidate, int points) {
        return Await<bool>([&](auto done) { CheerAPI::instance->AddCheerPoints(candidate, points, done); });
    }
    static Members Profiles() {
        return Await<Members>([](auto done) {
            AzureCosmosDBClient::instance->GetMemberEntityList(PartitionKeyMinorType::TemporaryData, 30, done);
        });
    }
    void SubmitTickets(qint64 tickets) {
        GooglePGS::instance->SubmitScoreWithShowLeaderboardUI(tickets, BoardIds::RichList());
        world.Wait(0.1);
    }
    std::optional<qint64> RichListScore(Span span) {
        const auto standings = overlays.boards->Standings(BoardIds::All().front(), span);
        // Needs an earlier submission that opened the board and put the player on it, as both the
        // recorded pointer and the found standing are read directly.
        return std::ranges::find(standings, true, &LocalLeaderboards::Standing::isPlayer)->score;
    }

    World world;
    RecordedOverlays overlays;
    std::optional<Services> services;
};

TEST_F(LocalServices, ThePackedQuestionsAndAnAdAreThereSoonAfterTheStart) {
    for (const QuizKind kind : kQuizKinds) EXPECT_TRUE(QuizLibrary::Downloaded(kind) == QuizLibrary::BuiltIn(kind));
    EXPECT_TRUE(ApplovinInit::instance->IsRewardedAdReady());
    Analytics::DesignEvent("Settings:Open");
    EXPECT_TRUE(QFile::exists(world.folder.filePath("analytics.jsonl")));
}

TEST_F(LocalServices, CheerPointsAreRankedAndKept) {
    EXPECT_TRUE(Cheer(7, 5) && Cheer(3, 8) && Cheer(7, 5));
    // The ranking below has 15 candidates, numbered from 0, so 15 is one past the last.
    EXPECT_FALSE(Cheer(15, 5));
    Restart();
    const auto ranking = Await<CheerAPI::Rankings>([](auto done) { CheerAPI::instance->GetCheerRankings(done); });
    ASSERT_EQ(ranking.value().size(), 15);
    // Candidate 7 was cheered twice, and 5 + 5 = 10 beats the 8 of candidate 3. Those without
    // points follow, the lowest number first.
    EXPECT_EQ(std::vector(ranking->begin(), ranking->begin() + 3),
              (std::vector<CheerCandidateModel>{{7, 10}, {3, 8}, {0, 0}}));
}

TEST_F(LocalServices, PracticeRivalsOutlastAFullPoolAndADamagedFile) {
    const auto rivals = [] {
        return std::ranges::count_if(Profiles().value(), [](auto& member) { return member.Name.startsWith("陪練"); });
    };
    // Writes 30 members, the same number that Profiles passes with its request, and still expects
    // the 12 rivals in the answer.
    for (int slot = 0; slot < 30; ++slot) {
        AzureCosmosDBClient::instance->UpdateMemberEntity(
            PartitionKeyMinorType::TemporaryData, QString::asprintf("%04d", slot), "me", "我", 0, 0, [](bool) {});
    }
    EXPECT_EQ(rivals(), 12);

    // The services go first, so that none of them is running on the file while it is replaced by
    // bytes that are no database.
    services.reset();
    ReplaceFile(world.folder.filePath("local.db"), QByteArray(4096, 'x'));
    Restart();
    EXPECT_EQ(rivals(), 12);
}

TEST_F(LocalServices, BoardsKeepTheBestScoreOfAllTimeAndOfTheWeek) {
    SubmitTickets(900);
    SubmitTickets(300);
    EXPECT_EQ(RichListScore(Span::Weekly), 900);
    // A full week later the 900 has left the weekly board, so the lower 500 leads there while 900
    // stays the best of all time.
    world.clock.Advance(7 * 24 * 3600);
    SubmitTickets(500);
    EXPECT_EQ(RichListScore(Span::Weekly), 500);
    EXPECT_EQ(RichListScore(Span::AllTime), 900);
}

TEST_F(LocalServices, OfflineEveryRequestFails) {
    Restart(true);
    EXPECT_TRUE(AssetBundleLoader::instance->IsBundleLoaded);
    // Offline, loading still counts as finished, but there is no downloaded quiz list.
    EXPECT_FALSE(AssetBundleLoader::NormalQuizList());
    EXPECT_FALSE(ApplovinInit::instance->IsRewardedAdReady());
    EXPECT_FALSE(Cheer(7, 5));
    EXPECT_FALSE(Profiles());
    SubmitTickets(900);
    // Restart cleared the pointer, so null here means that the submission opened no board.
    EXPECT_EQ(overlays.boards, nullptr);
}

}  // namespace
}  // namespace tollivar
