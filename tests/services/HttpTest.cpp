/*
 * Sends the game's web calls to a local server and checks what callers get for good replies,
 * faults and a closed server. Answer sets the server's reply, Await turns a callback into a return
 * value, and PumpUntil lets real replies arrive. Several tests go through `Faults()` and then
 * close the server, so that a refused reply and an unreachable host are both covered. Some also
 * search the log for keys that must not appear in it, and time limits run on the world's own
 * clock.
 */
#include <QBuffer>
#include <QUrl>

#include "Online.h"
#include "engine/Step.h"
#include "platform/AzureTable.h"
#include "platform/PictureDownload.h"
#include "services/APIHelper.h"
#include "services/AzureCosmosDBClient.h"
#include "services/CheerAPI.h"
#include "services/FBsInit.h"

namespace tollivar {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using Text = std::optional<QString>;

class HttpTest : public Online {
protected:
    Text Get(const QString& url) {
        return Await<Text>([&](auto done) { APIHelper::GetAsync(url, done); });
    }
    Text Post(const QString& url) {
        return Await<Text>([&](auto done) { APIHelper::PostAsync(url, "{}", done); });
    }
};

TEST_F(HttpTest, RepliesArriveAsTextInsideAStep) {
    Answer(200, "凍蒜");
    EXPECT_EQ(Get(server.Url()), "凍蒜");
    EXPECT_EQ(server.requests[0].headers["content-type"], "application/json");
    // Asks from inside the callback whether a Step is open, since a handler's saves are committed
    // together only within one.
    EXPECT_TRUE(Await<bool>([&](auto done) { http.Send({server.Url()}, [done](auto&) { done(Step::IsOpen()); }); }));
}

TEST_F(HttpTest, EveryFailureEndsTheCallAndKeepsTheAccessCodeOutOfTheLog) {
    const QString unreachable = "網路連線錯誤";
    const QString refused = "返回資料異常，可能內容觸發政策，導致無法翻譯";
    const QString url = server.Url("/api?code=SECRET");
    const auto expectFailure = [&](const QString& line) {
        // The two calls differ: Get gives an empty text for an unreachable host and none for a
        // refused reply, while Post gives none for both.
        EXPECT_EQ(Get(url), line == unreachable ? Text("") : std::nullopt);
        EXPECT_EQ(Post(url), std::nullopt);
        const QStringList log = Logged();
        // One line comes from Get and one from Post.
        EXPECT_EQ(log.count(line), 2);
        EXPECT_FALSE(log.join(' ').contains("SECRET"));
    };
    for (const auto& [name, reply, isUnreachable] : Faults()) {
        SCOPED_TRACE(name);
        Answer(reply);
        expectFailure(isUnreachable ? unreachable : refused);
    }
    server.Close();
    expectFailure(unreachable);
}

TEST_F(HttpTest, OnlyWebAddressesLeaveTheProcess) {
    // A well-formed address, turned down because it names a local file.
    EXPECT_EQ(Post("file:///etc/hostname"), std::nullopt);
    EXPECT_EQ(Post("not an address"), std::nullopt);
}

TEST_F(HttpTest, TheResponseTimeIsLoggedInWholeMilliseconds) {
    http.Serve("local:", [](auto&) { return HttpReply::Answered(200); });
    // 1.234 must not slip to 233 through its binary fraction, and 1.2349 is cut to 234, not
    // rounded to 235.
    for (const double seconds : {1.234, 1.2349}) {
        APIHelper::GetAsync("local://slow", [](auto) {});
        world.clock.Advance(seconds);
        EXPECT_THAT(Logged(), ElementsAre("API回應時間：1秒 234毫秒"));
    }
    APIHelper::GetAsync("local://slow", [](auto) {});
    world.Wait(0.1);
    // Wait moves the clock in small steps, so the reply is timed at 16 milliseconds and not at the
    // full 100.
    EXPECT_THAT(Logged(), ElementsAre("API回應時間：0秒 16毫秒"));
}

TEST_F(HttpTest, ATimeLimitAnswersOnceWithNone) {
    // No reply comes at all, so the limit of 5 seconds is what ends the call.
    Answer(std::nullopt);
    std::vector<Text> answers;
    APIHelper::GetAsyncWithTimeout(server.Url(), 5, [&](Text text) { answers.push_back(text); });
    world.Wait(4.9);
    EXPECT_TRUE(answers.empty());
    // 4.9 and 0.2 make 5.1 seconds, just past the limit.
    world.Wait(0.2);
    EXPECT_THAT(Logged(), ElementsAre("呼叫 API 超時"));
    EXPECT_TRUE(PumpUntil([&] { return Logged().contains("The request was aborted"); }));
    // Checked after the abort was logged, so that an answer from the aborted request would show as
    // a second entry.
    EXPECT_THAT(answers, ElementsAre(std::nullopt));
}

TEST_F(HttpTest, CheerPointsArePostedAndTakenOnlyOnSuccess) {
    const CheerAPI cheer(server.Url("/api/CheerPoints?code=a%2Bb=="), {});
    const auto add = [&] { return Await<bool>([&](auto done) { cheer.AddCheerPoints(7, 5, done); }); };
    EXPECT_TRUE(add());
    EXPECT_EQ(server.requests[0].method, "POST");
    // The escape `%2B` must go out as written, since a bare `+` in a query is often read as a
    // space.
    EXPECT_EQ(server.requests[0].url, "/api/CheerPoints?code=a%2Bb==");
    EXPECT_EQ(server.requests[0].body, R"({"PartitionKey":"cheer","CandidateID":7,"Points":5})");
    Answer(401, "");
    EXPECT_FALSE(add());
}

TEST_F(HttpTest, AFailedCheerTakesNoPointsAndGivesNoRanking) {
    const CheerAPI cheer(server.Url("/api/CheerPoints?code=SECRET"), server.Url("/api/CheerRankings?code=SECRET"));
    const auto expectNothing = [&] {
        EXPECT_FALSE(Await<bool>([&](auto done) { cheer.AddCheerPoints(7, 5, done); }));
        EXPECT_EQ(Await<CheerAPI::Rankings>([&](auto done) { cheer.GetCheerRankings(done); }), std::nullopt);
        EXPECT_FALSE(Logged().join(' ').contains("SECRET"));
    };
    for (const auto& [name, reply, isUnreachable] : Faults()) {
        SCOPED_TRACE(name);
        Answer(reply);
        expectNothing();
    }
    server.Close();
    expectNothing();
}

TEST_F(HttpTest, OnlyARankingReadsAsARanking) {
    using List = std::vector<CheerCandidateModel>;
    // Unknown fields are ignored and a missing one reads as 0, so the second entry becomes {0,
    // 95}. An empty list is still a ranking. The other bodies give none, down to the 1e12 points,
    // which exceed a 32-bit int.
    const std::pair<const char*, CheerAPI::Rankings> cases[] = {
        {R"([{"CandidateID":3,"Points":120,"x":1},{"Points":95}])", List{{3, 120}, {0, 95}}},
        {"[]", List{}},
        {"", {}},
        {"<html>", {}},
        {R"({"CandidateID":3})", {}},
        {"[1]", {}},
        {R"([{"CandidateID":"three"}])", {}},
        {R"([{"Points":1e12}])", {}},
    };
    const CheerAPI cheer({}, server.Url());
    for (const auto& [body, rankings] : cases) {
        Answer(200, body);
        EXPECT_EQ(Await<CheerAPI::Rankings>([&](auto done) { cheer.GetCheerRankings(done); }), rankings) << body;
    }
}

TEST_F(HttpTest, AFailedTableReadWritesNothing) {
    AzureTable table(*StorageAccount::Parse("AccountName=a;AccountKey=a2V5;TableEndpoint=" + server.Url()), "t");
    AzureCosmosDBClient client(table);
    for (const QByteArray& reply : {LoopbackServer::Reply(503), LoopbackServer::Reply(200, "<html>"),
                                    LoopbackServer::Reply(200, R"({"value":[7]})")}) {
        Answer(reply);
        server.requests.clear();
        EXPECT_FALSE(
            Await<bool>([&](auto done) { client.UpdateAnalysisEntity(PartitionKeyMinorType::Quiz, 12, 0, 4, done); }));
        // This is the read alone. A failed read must not pass for a missing row, or a write would
        // follow.
        ASSERT_EQ(server.requests.size(), 1);
        // The 12 and the 4 of the call make up the row key `12,4`.
        EXPECT_EQ(QUrl::fromPercentEncoding(server.requests[0].url.toUtf8()),
                  "/t()?$filter=(PartitionKey eq '0,0') and (RowKey eq '12,4')&$top=1");
    }
}

// Reads give none and writes false, whatever goes wrong on the way, and the account's key never shows.
TEST_F(HttpTest, EveryTableOperationFailsSoftly) {
    const QString key = "c2VjcmV0IG9mIHRoZSBpc2xhbmQ=";
    AzureTable table(*StorageAccount::Parse("AccountName=a;AccountKey=" + key + ";TableEndpoint=" + server.Url()), "t");
    AzureCosmosDBClient client(table);
    using Minor = PartitionKeyMinorType;
    const auto expectFailures = [&] {
        std::vector<bool> failures;
        // Both note true for a failure: a read that found none, a write that answered false.
        const auto read = [&failures](const auto& found) { failures.push_back(!found); };
        const auto write = [&failures](bool isWritten) { failures.push_back(!isWritten); };
        // The calls are started one after another without waiting, and the wait below ends once
        // seven answers are in.
        client.GetAnalysisEntity(Minor::Quiz, 12, 4, read);
        client.UpdateAnalysisEntity(Minor::Quiz, 12, 0, 4, write);
        client.AddAnalysisEntity(Minor::Quiz, 12, 0, 1, 4, write);
        client.UpdateMemberEntity(Minor::TemporaryData, "0000", "me", "我", 0, 0, write);
        client.GetMemberEntityList(Minor::TemporaryData, 30, read);
        client.UpdateCloudDataEntity(Minor::RealData, "u", "e", "n", "{}", write);
        client.GetCloudDataEntity(Minor::RealData, "u", read);
        ASSERT_TRUE(PumpUntil([&] { return failures.size() == 7; }));
        EXPECT_THAT(failures, Each(true));
        EXPECT_FALSE(Logged().join(' ').contains(key));
    };
    for (const auto& [name, reply, isUnreachable] : Faults()) {
        SCOPED_TRACE(name);
        Answer(reply);
        expectFailures();
    }
    server.Close();
    expectFailures();
}

TEST_F(HttpTest, PicturesAreDownloadedAndDecoded) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QBuffer png;
    picture.save(&png, "PNG");
    Answer(200, png.data());
    FBsInit social(server.Url());
    social.GetFBPhoto("42");
    // GetFBPhoto is given no callback, so the new size is the sign that the picture has arrived.
    EXPECT_TRUE(PumpUntil([&] { return social.UserIcon.size() == QSize(30, 20); }));
    EXPECT_EQ(server.requests[0].url, "/42/picture?type=large");

    Answer(200, "not a picture");
    const auto download = [&] {
        return Await<std::optional<QImage>>([&](auto done) { DownloadPicture(server.Url(), done); });
    };
    EXPECT_FALSE(download());
    EXPECT_THAT(Logged(), Contains("The reply is not a usable picture"));

    // Small on the wire, but far too many pixels to unpack.
    QImage huge(8000, 8, QImage::Format_Mono);
    // One value throughout compresses to very little, which keeps the file small.
    huge.fill(0);
    QBuffer hugePng;
    huge.save(&hugePng, "PNG");
    Answer(200, hugePng.data());
    EXPECT_FALSE(download());
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        Answer(fault.reply);
        EXPECT_FALSE(download());
    }
}

TEST_F(HttpTest, FramesGoOnWhileBackgroundWorkRuns) {
    std::promise<int> slow;
    std::future<int> work = slow.get_future();
    int result = 0;
    // The work blocks until `slow` is set below. Run on this thread, it would keep Wait from ever
    // being reached.
    Background::Run([&work] { return work.get(); }, [&result](int value) { result = value; });
    world.Wait(1);
    slow.set_value(7);
    EXPECT_TRUE(PumpUntil([&] { return result == 7; }));
}

}  // namespace
}  // namespace tollivar
