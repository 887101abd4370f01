/*
 * Works through the configured bundles one at a time. For each it fetches the manifest, takes the
 * hash from it and opens the cached copy with that hash, or downloads the bundle when there is
 * none. Opening and storing run in the background, and the questions then go to QuizLibrary. Each
 * outcome leads to NextBundle, and current_ moves nowhere else, so it names the same bundle
 * through all the steps between.
 */
#include "services/AssetBundleLoader.h"

#include <QSysInfo>

#include "engine/Journal.h"
#include "engine/Random.h"
#include "platform/Background.h"
#include "platform/Http.h"

namespace tollivar {
namespace {

// No cache on the way has seen this address before.
HttpRequest Uncached(const QString& address) {
    return {address + "?r=" + QString::number(Random::Fresh().Range(0, 10'000'000))};
}

QString FolderForThisPlatform(const BundleSettings& settings) {
    // A product type other than "ios" or "windows" gets the Android folder.
    const QString platform = QSysInfo::productType();
    if (platform == "ios") return settings.iOSfile_on_web;
    return platform == "windows" ? settings.Windowsfile_on_web : settings.Androidfile_on_web;
}

}  // namespace

void AssetBundleLoader::Start() {
    // current_ is below zero just before the first run, so a second call does not start the chain
    // again.
    if (settings_.IsEnable && current_ < 0) NextBundle();
}

QString AssetBundleLoader::Address() const {
    const QString folder = FolderForThisPlatform(settings_);
    return folder + (folder.endsWith('/') ? "" : "/") + settings_.FileNames[current_];
}

void AssetBundleLoader::RequestManifest() {
    const QString address = Address() + BundleFormat::kManifestSuffix;
    Log("Loading manifest:" + address);
    Http::instance->Send(Uncached(address), lifetime_.Guard([this](const HttpReply& reply) { OnManifest(reply); }));
}

void AssetBundleLoader::OnManifest(const HttpReply& reply) {
    if (!reply.IsSuccess()) return Fail("www error: " + reply.error);
    const auto hash = BundleFormat::HashInManifest(QString::fromUtf8(reply.body));
    if (!hash) {
        return Fail("Manifest doesn't contain string 'ManifestFileVersion': " + Address() +
                    BundleFormat::kManifestSuffix);
    }
    // What cannot be read as a hash counts as all zeros.
    if (!BundleFormat::IsValidHash(*hash)) return Fail("Invalid hash:" + QString(32, '0'));

    // The address goes in without the random query that Uncached adds, so the cache sees the same
    // one on every run.
    const BundleCache cache(cacheFolder_, Address(), *hash);
    if (cache.IsCached()) {
        Log("Bundle with this hash is already cached!");
        OpenCached(cache);
    } else {
        Log("No cached version founded for this hash..");
        Download(cache);
    }
}

void AssetBundleLoader::OpenCached(const BundleCache& cache) {
    Background::Run([cache] { return cache.Open(); }, lifetime_.Guard([this, cache](BundleCache::Questions questions) {
        // A cached copy that cannot be opened is not the end: the bundle is downloaded afresh.
        questions ? Publish(std::move(*questions)) : Download(cache);
    }));
}

void AssetBundleLoader::Download(const BundleCache& cache) {
    const auto onChecked = lifetime_.Guard([this](BundleCache::Questions questions) {
        questions ? Publish(std::move(*questions)) : Fail("Bundle is damaged or incomplete: " + Address());
    });
    Http::instance->Send(Uncached(Address()), lifetime_.Guard([this, cache, onChecked](const HttpReply& reply) {
        if (reply.outcome == HttpReply::Outcome::ConnectionError) return Fail("request error: " + reply.error);
        // Other failed replies move on without a log line, unlike a connection error.
        if (!reply.IsSuccess()) return NextBundle();
        Background::Run([cache, bundle = reply.body] { return cache.Keep(bundle); }, onChecked);
    }));
}

void AssetBundleLoader::Publish(std::vector<Quiz> questions) {
    // Looks up the name instead of using current_, so a name listed twice maps to its first
    // position and both go to the same kind.
    const qsizetype entry = settings_.FileNames.indexOf(settings_.FileNames[current_]);
    // A bundle listed beyond the known kinds is fetched and cached but not published.
    if (entry < std::ssize(kQuizKinds)) QuizLibrary::Publish(kQuizKinds[entry], std::move(questions));
    NextBundle();
}

void AssetBundleLoader::Fail(const QString& line) {
    Log(line);
    NextBundle();
}

void AssetBundleLoader::NextBundle() {
    // With two names, current_ goes from -1 to 0 and 1, each requesting a manifest, and at 2 the
    // work is done. An empty list is done at once.
    IsBundleLoaded = ++current_ == settings_.FileNames.size();
    if (!IsBundleLoaded) RequestManifest();
}

}  // namespace tollivar
