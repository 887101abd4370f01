/*
 * Feeds altered copies of valid payloads to the bundle, table, ranking and statistics loaders, and
 * checks that the outcome is usable data, no data or the copy held before. A test builds one good
 * payload and passes it to ForEachMutation; for each mutation it sets what the host serves, runs
 * the loader and lets the work settle. The handler reads body and manifest when a request arrives,
 * so they must be set before the loader is called. Requests other than GET gather in writes, where
 * the counting test inspects them.
 */
#include <gmock/gmock.h>

#include <QDirIterator>
#include <QJsonDocument>
#include <QUrl>
#include <climits>

#include "platform/AzureTable.h"
#include "platform/Background.h"
#include "platform/Files.h"
#include "services/AnalysisLoader.h"
#include "services/AssetBundleLoader.h"
#include "services/AzureCosmosDBClient.h"
#include "services/CheerAPI.h"
#include "state/QuizJson.h"
#include "support/Mutator.h"
#include "support/World.h"

namespace tollivar {
namespace {

using Minor = PartitionKeyMinorType;

// The real loaders, before a host in this process that serves whatever it is given.
class Mutated : public testing::Test {
protected:
    static constexpr auto kHost = "local://host/";

    // Writes are answered with status 200 and the current body too, so a client under test sees
    // them succeed.
    Mutated() {
        http.Serve(kHost, [this](const HttpRequest& request) {
            if (request.method != "GET") writes.push_back(request);
            return HttpReply::Answered(200, QUrl(request.url).path().endsWith(".manifest") ? manifest : body);
        });
    }

    // Gives queued work time to finish, then discards what the journal gathered, so that entries
    // do not pile up from one mutation to the next.
    void Settle() {
        world.Wait(0.1);
        world.journal.Take();
    }
    // Turns a callback into a return value and checks that it came exactly once. The callback
    // refers to the local vector, so the call has to finish within Settle; if no answer came,
    // at(0) throws.
    template <class Result>
    std::optional<Result> Read(const auto& call) {
        std::vector<std::optional<Result>> answers;
        call([&answers](const std::optional<Result>& answer) { answers.push_back(answer); });
        Settle();
        EXPECT_EQ(answers.size(), 1);
        return answers.at(0);
    }

    World world;
    Http http;
    Background background{true};
    QByteArray manifest;
    QByteArray body;
    std::vector<HttpRequest> writes;
};

class MutatedBundles : public Mutated {
protected:
    // This first run also leaves goodBundle in the cache folder, which the tests below rely on as
    // their starting state.
    MutatedBundles() { EXPECT_EQ(Run(goodManifest, goodBundle), good); }

    BundleCache::Questions Run(const QByteArray& hostedManifest, const QByteArray& hostedBundle) {
        manifest = hostedManifest;
        body = hostedBundle;
        // Withdraws the published questions first, so that those of an earlier run cannot pass for
        // the result of this one. The loader is new on each run as well, which leaves the cache
        // folder to carry state across.
        QuizLibrary::Publish(QuizKind::Normal, std::nullopt);
        AssetBundleLoader loader({.FileNames = {"quiz"}, .Androidfile_on_web = kHost}, cacheFolder);
        loader.Start();
        Settle();
        // Expected even when no questions result, so the flag tells that loading has ended, not
        // that a bundle was usable.
        EXPECT_TRUE(loader.IsBundleLoaded);
        return AssetBundleLoader::NormalQuizList();
    }
    // The manifest names the bundle but the host serves an empty body, so the questions can come
    // only from a cached copy.
    BundleCache::Questions FromTheCacheAlone(const QByteArray& bundle) {
        return Run(BundleFormat::ManifestOf(bundle), {});
    }
    static std::vector<Quiz> NineQuestions() {
        std::vector<Quiz> questions;
        for (int id = 0; id < 9; ++id) questions.push_back(QuizLibrary::Load(QuizKind::Normal, id).value());
        return questions;
    }

    // The order of these four matters: each of the last two is built from the member above it, in
    // order of declaration.
    const QString cacheFolder = world.folder.filePath("cache");
    const std::vector<Quiz> good = NineQuestions();
    const QByteArray goodBundle = WriteQuizzes(good);
    const QByteArray goodManifest = BundleFormat::ManifestOf(goodBundle);
};

// Each comes with a manifest that vouches for it, so that the hash does not turn it away unread.
TEST_F(MutatedBundles, OneIsPlayableOrLeavesTheCachedCopyAlone) {
    // Follows the bundle last accepted, which is the one the cache must still hold after a
    // refusal.
    QByteArray cached = goodBundle;
    const auto check = [&](const QByteArray& bundle) {
        if (const auto questions = Run(BundleFormat::ManifestOf(bundle), bundle)) {
            cached = bundle;
            EXPECT_GE(questions->size(), 8);
            for (int id = 0; id < QuizLibrary::Total(QuizKind::Normal); ++id) {
                // A question that fails to load becomes a default Quiz, so it has to pass the same
                // count of answers.
                EXPECT_THAT(QuizLibrary::Load(QuizKind::Normal, id).value_or(Quiz()).answers.size(),
                            testing::AnyOf(2, 3));
            }
        }
        // Checks only that some questions come back, since those of an accepted mutation are not
        // known here.
        EXPECT_TRUE(FromTheCacheAlone(cached));
    };
    // A bundle that is whole but other must be taken, whatever the random changes below happen to be.
    auto reworded = good;
    reworded[0].question += "？";
    const QByteArray mild = WriteQuizzes(reworded);
    check(mild);
    // Without this, a loader that refused every new bundle would pass the loop. It also means the
    // mutations start with the reworded copy in the cache, not with goodBundle.
    ASSERT_EQ(cached, mild) << "a bundle with one question reworded was refused";
    ForEachMutation(goodBundle, check);
}

TEST_F(MutatedBundles, AManifestNeverCostsTheCachedCopy) {
    ForEachMutation(goodManifest, [&](const QByteArray& mutation) {
        // Having no questions is allowed here, which value_or maps to good; having other questions
        // is not.
        EXPECT_EQ(Run(mutation, goodBundle).value_or(good), good);
        EXPECT_EQ(FromTheCacheAlone(goodBundle), good);
    });
}

// Overwrites the cached file while the host still serves the good pair: the loader must give the
// good questions and put the good bytes back on disk.
TEST_F(MutatedBundles, ACachedCopyIsNeverPlayed) {
    const QString copy = QDirIterator(cacheFolder, QDir::Files, QDirIterator::Subdirectories).next();
    ForEachMutation(goodBundle, [&](const QByteArray& mutation) {
        ASSERT_TRUE(ReplaceFile(copy, mutation));
        EXPECT_EQ(Run(goodManifest, goodBundle), good);
        EXPECT_EQ(ReadFile(copy), goodBundle);
    });
}

class MutatedRows : public Mutated {
protected:
    AzureTable table{{"account", "key", kHost}, "table"};
    AzureCosmosDBClient client{table};
};

TEST_F(MutatedRows, CountingAddsOneToItsOwnRowOrOverwritesNothing) {
    const QByteArray good = R"({"value":[{"odata.etag":"W/1","PartitionKey":"0,0","RowKey":"12,4",)"
                            R"("Timestamp":"2026-06-01T04:00:00Z","CandidateId":0,"AnsData":"{\"Count\":[5,6,7]}"}]})";
    // Counts the mutations that reached the checks on a merge, since a loop that returned early
    // each time would prove nothing.
    int merges = 0;
    ForEachMutation(good, [&](const QByteArray& mutation) {
        body = mutation;
        // Reads the row from the same mutated body that the update will see, so that the expected
        // counts can be worked out from it.
        const auto before =
            Read<AnalysisEntity>([&](auto done) { client.GetAnalysisEntity(Minor::Quiz, 12, 4, done); });
        writes.clear();
        Read<bool>([&](auto done) { client.UpdateAnalysisEntity(Minor::Quiz, 12, 1, 4, done); });
        // The service refuses a plain insert where there is a row.
        if (writes.empty() || writes[0].method == "POST") return;

        ++merges;
        // An existing row may be written only if it could be read.
        ASSERT_TRUE(before);
        std::array counts = before->Counts();
        EXPECT_GE(std::ranges::min(counts), 0);
        // With the unmutated row, answer 1 turns 5,6,7 into 5,7,7. A count already at INT_MAX
        // stays there instead of overflowing.
        if (counts[1] < INT_MAX) ++counts[1];
        EXPECT_EQ(QJsonDocument::fromJson(writes[0].body)["AnsData"].toString(), AnsDataModel{counts}.ToJson());
        // The key must be that of the row asked for, with its commas percent-encoded, even if the
        // mutation changed the keys in the reply.
        EXPECT_TRUE(writes[0].url.endsWith("(PartitionKey='0%2C0',RowKey='12%2C4')")) << qPrintable(writes[0].url);
    });
    EXPECT_GT(merges, 0);
}

TEST_F(MutatedRows, ProfilesComeFromThePoolOrNotAtAll) {
    const QByteArray good =
        R"({"value":[{"PartitionKey":"2,3","RowKey":"0000","UDID":"a","Name":"石虎妹","AgeTag":1,"RegionTag":9},)"
        R"({"PartitionKey":"2,3","RowKey":"0001","UDID":"b","Name":"黑熊伯","AgeTag":4,"RegionTag":0}]})";
    ForEachMutation(good, [&](const QByteArray& mutation) {
        body = mutation;
        const auto members = Read<std::vector<MemberEntity>>(
            [&](auto done) { client.GetMemberEntityList(Minor::TemporaryData, 30, done); });
        if (!members) return;
        // A list without members must be reported as no answer, so a caller that gets a list can
        // pick from it.
        EXPECT_FALSE(members->empty());
        for (const MemberEntity& member : *members) EXPECT_EQ(member.PartitionKey, "2,3");
    });
}

TEST_F(MutatedRows, ACloudSaveIsTheUsersOwnOrNone) {
    const QByteArray good = R"({"value":[{"PartitionKey":"4,2","RowKey":"user","Name":"黑熊伯","CloudData":"{}",)"
                            R"("Updatetime@odata.type":"Edm.DateTime","Updatetime":"2026-06-01T04:00:00.000Z"}]})";
    ForEachMutation(good, [&](const QByteArray& mutation) {
        body = mutation;
        const auto save =
            Read<CloudDataEntity>([&](auto done) { client.GetCloudDataEntity(Minor::RealData, "user", done); });
        // A row whose RowKey was altered must not be handed over as this user's save.
        EXPECT_TRUE(!save || save->RowKey == "user");
    });
}

TEST_F(Mutated, ARankingIsReadWholeOrNotAtAll) {
    const CheerAPI cheer({}, kHost);
    const QByteArray good =
        R"([{"CandidateID":3,"Points":120},{"CandidateID":0,"Points":95},{"CandidateID":14,"Points":0}])";
    ForEachMutation(good, [&](const QByteArray& mutation) {
        body = mutation;
        const auto ranking = Read<std::vector<CheerCandidateModel>>([&](auto done) { cheer.GetCheerRankings(done); });
        if (!ranking) return;
        // The round trip through QString replaces invalid UTF-8, which QJsonDocument would refuse,
        // so the test can still parse what the loader may have accepted.
        const QJsonDocument sent = QJsonDocument::fromJson(QString::fromUtf8(mutation).toUtf8());
        for (int place = 0; const auto& [id, points] : *ranking) {
            // Compares as double, so a value such as 120.5 cut down to 120 would be noticed.
            EXPECT_EQ(id, sent[place]["CandidateID"].toDouble());
            EXPECT_EQ(points, sent[place++]["Points"].toDouble());
        }
        // Nothing may follow the last entry read, which rules out a ranking that was silently cut
        // short.
        EXPECT_TRUE(sent[std::ssize(*ranking)].isUndefined());
    });
}

TEST_F(Mutated, AnAnalysisFileNeverCostsTheLoadedStatistics) {
    const QString path = world.folder.filePath("event.xml");
    // The extra parentheses keep the commas inside the braces from splitting the macro's argument.
    ASSERT_TRUE((AnalysisItemContainer{{{0, 1, 2, 3}, {7, 40, 0, 9}}}.Save(path)));
    const QByteArray good = ReadFile(path).value();
    AnalysisLoader loader({}, kHost);
    const auto load = [&](const QByteArray& file) {
        body = file;
        loader.LoadXMLEvent();
        Settle();
    };
    // One loader serves the whole test, so these statistics are what a bad file must not take
    // away.
    load(good);
    ForEachMutation(good, [&](const QByteArray& mutation) {
        load(mutation);
        ASSERT_TRUE(loader.IsEventXMLReady);
        EXPECT_FALSE(loader.AIC_Event.value().AnalysisItems.empty());
    });
}

}  // namespace
}  // namespace tollivar
