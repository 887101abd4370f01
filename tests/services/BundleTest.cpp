/*
 * Runs the bundle loader against a local server whose files lie in the `host` folder, and checks
 * which quiz lists come out, what was requested and what stays cached. Upload puts a bundle there
 * with a matching manifest, while Put changes one file alone and can make the two disagree. Run
 * uses a new loader but the same cache folder, so repeated calls show what is reused.
 */
#include <QDirIterator>

#include "Online.h"
#include "platform/Files.h"
#include "services/AssetBundleLoader.h"
#include "state/QuizJson.h"

namespace tollivar {
namespace {

using testing::Contains;

// The ids run from 0 without gaps or repeats, which the loader insists on.
std::vector<Quiz> Questions(int count) {
    std::vector<Quiz> questions;
    for (int id = 0; id < count; ++id) questions.push_back({id, "要蓋捷運嗎？", {{"蓋"}, {"再研究"}}});
    return questions;
}

class BundleTest : public Online {
protected:
    BundleTest() {
        server.handler = LoopbackServer::Folder(world.folder.filePath("host"));
        Upload("normalquiz", WriteQuizzes(Questions(10)));
        Upload("eventquiz", WriteQuizzes(Questions(8)));
    }

    void Put(const QString& name, const QByteArray& bytes) {
        ReplaceFile(world.folder.filePath("host/" + name), bytes);
    }
    void Upload(const QString& name, const QByteArray& bundle) {
        Put(name, bundle);
        Put(name + ".manifest", BundleFormat::ManifestOf(bundle));
    }

    // One run of the game. Gives the sizes of the two lists, 0 for none.
    std::pair<int, int> Run() {
        // Clears what the last run published, so that an old list cannot pass for a new one.
        for (const QuizKind kind : kQuizKinds) QuizLibrary::Publish(kind, std::nullopt);
        server.requests.clear();
        AssetBundleLoader loader({.Androidfile_on_web = server.Url()}, world.folder.filePath("cache"));
        loader.Start();
        // Turns true on failure as well, so the sizes tell how it went.
        EXPECT_TRUE(PumpUntil([&] { return loader.IsBundleLoaded; }));
        const auto size = [](const auto& list) { return list ? static_cast<int>(list->size()) : 0; };
        return {size(loader.NormalQuizList()), size(loader.EventQuizList())};
    }

    QStringList CachedFiles() {
        QStringList files;
        QDirIterator all(world.folder.filePath("cache"), QDir::Files, QDirIterator::Subdirectories);
        while (all.hasNext()) files << all.next();
        return files;
    }
};

TEST_F(BundleTest, BundlesAreDownloadedOnceAndAgainWhenTheyChange) {
    EXPECT_EQ(Run(), std::pair(10, 8));
    EXPECT_EQ(QuizLibrary::Load(QuizKind::Normal, 9), Questions(10)[9]);
    // A manifest and a bundle for each kind. The next run asks for the two manifests alone.
    EXPECT_EQ(server.requests.size(), 4);
    const QString firstAddress = server.requests[0].url;

    EXPECT_EQ(Run(), std::pair(10, 8));
    EXPECT_EQ(server.requests.size(), 2);
    // The same manifest is asked for under an address that changes from run to run.
    EXPECT_NE(server.requests[0].url, firstAddress);
    EXPECT_THAT(Logged(), Contains("Bundle with this hash is already cached!"));

    Upload("normalquiz", WriteQuizzes(Questions(12)));
    EXPECT_EQ(Run(), std::pair(12, 8));
    // The old copy is gone: one file remains for each kind.
    EXPECT_EQ(CachedFiles().size(), 2);
}

TEST_F(BundleTest, ABadManifestFailsOnlyItsOwnBundle) {
    const QString notAManifest =
        "Manifest doesn't contain string 'ManifestFileVersion': " + server.Url("/normalquiz.manifest");
    // The first has no version line, the second a version but no sixth line, the third a sixth
    // line whose hash is a path out of the cache.
    const std::pair<QByteArray, QString> cases[] = {
        {"<html>\n\n\n\n\nOops: sorry", notAManifest},
        {"ManifestFileVersion: 0\n2\n3\n4\n5", notAManifest},
        {"ManifestFileVersion: 0\n\n\n\n\nHash: ../../save.db", "Invalid hash:" + QString(32, '0')},
    };
    for (const auto& [manifest, line] : cases) {
        Put("normalquiz.manifest", manifest);
        EXPECT_EQ(Run(), std::pair(0, 8));
        EXPECT_THAT(Logged(), Contains(line));
    }
}

TEST_F(BundleTest, ABadBundleIsNotPublishedAndSparesTheCachedCopy) {
    Run();
    const QStringList goodCopies = CachedFiles();
    // Changes the last of nine questions, whose id is 8: an id of 9 leaves a gap, 0 repeats one,
    // and a single answer is too few.
    const auto changed = [](auto change) {
        std::vector<Quiz> questions = Questions(9);
        change(questions.back());
        return WriteQuizzes(questions);
    };
    for (const QByteArray& bundle :
         {QByteArray("garbage"), WriteQuizzes(Questions(7)), changed([](Quiz& quiz) { quiz.id = 9; }),
          changed([](Quiz& quiz) { quiz.id = 0; }), changed([](Quiz& quiz) { quiz.answers.resize(1); })}) {
        // The manifest matches, so the content itself must be what gets the bundle refused.
        Upload("normalquiz", bundle);
        EXPECT_EQ(Run(), std::pair(0, 8)) << bundle.toStdString();
    }
    Put("normalquiz", WriteQuizzes(Questions(11)));  // whole, but not the one in the manifest
    EXPECT_EQ(Run(), std::pair(0, 8));
    EXPECT_EQ(CachedFiles(), goodCopies);
}

TEST_F(BundleTest, ADamagedCachedCopyIsDownloadedAgain) {
    Run();
    for (const QString& file : CachedFiles()) ReplaceFile(file, "[]");
    EXPECT_EQ(Run(), std::pair(10, 8));
    Run();
    // Just the two manifests, as the run before had cached the fresh copies again.
    EXPECT_EQ(server.requests.size(), 2);
}

TEST_F(BundleTest, AFailingHostStillEndsTheLoading) {
    // `files` is a copy of the old handler; calling `server.handler` in here would call this
    // lambda without end. Manifests pass whole, while bundles come ten bytes short.
    server.handler = [files = server.handler](const HttpRequest& request) {
        return request.url.contains(".manifest") ? files(request) : files(request)->chopped(10);
    };
    EXPECT_EQ(Run(), std::pair(0, 0));
    EXPECT_EQ(Logged().filter("request error: ").size(), 2);

    server.Close();
    EXPECT_EQ(Run(), std::pair(0, 0));
    EXPECT_EQ(Logged().filter("www error: ").size(), 2);
}

TEST_F(BundleTest, AFailureOfTheHostCostsOnlyTheBundleItHits) {
    const LoopbackServer::Handler files = server.handler;
    for (const QString file : {"/normalquiz.manifest", "/normalquiz"}) {
        for (const Fault& fault : Faults()) {
            SCOPED_TRACE(file.toStdString() + ", " + fault.name);
            server.handler = [&](const HttpRequest& request) {
                // Compared without the query, which may differ between requests for the same file.
                return request.url.section('?', 0, 0) == file ? fault.reply : files(request);
            };
            // No run here gets a whole normal bundle, so no cached copy can hide the fault.
            EXPECT_EQ(Run(), std::pair(0, 8));
        }
    }
}

TEST_F(BundleTest, SwitchedOffNothingIsAskedFor) {
    AssetBundleLoader loader({.IsEnable = false}, world.folder.path());
    loader.Start();
    // Gives a loader that started after all the time to show it.
    world.Wait(1);
    EXPECT_FALSE(loader.IsBundleLoaded);
    EXPECT_TRUE(Logged().isEmpty());
}

}  // namespace
}  // namespace tollivar
