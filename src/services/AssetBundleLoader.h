#pragma once

#include <QStringList>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"
#include "services/BundleCache.h"
#include "state/QuizLibrary.h"

namespace tollivar {

struct HttpReply;

struct BundleSettings {
    bool IsEnable = true;
    // The normal questions' bundle, then the event questions'.
    QStringList FileNames{BundleFormat::kNormalQuizName, BundleFormat::kEventQuizName};
    // The folder that holds the bundles, for each platform.
    QString iOSfile_on_web;
    QString Androidfile_on_web;
    QString Windowsfile_on_web;
};

// Fetches the question bundles once per run, one after the other, and publishes each whole list in QuizLibrary.
// A bundle that fails leaves its list unset, so the built-in questions stay in use.
class AssetBundleLoader : public Singleton<AssetBundleLoader> {
public:
    AssetBundleLoader(BundleSettings settings, QString cacheFolder)
        : settings_(std::move(settings)), cacheFolder_(std::move(cacheFolder)) {}

    void Start();
    // The cache keeps one copy of each bundle and cleans up after itself.
    void CleanCache() {}

    // None until that bundle has loaded.
    static const BundleCache::Questions& NormalQuizList() { return QuizLibrary::Downloaded(QuizKind::Normal); }
    static const BundleCache::Questions& EventQuizList() { return QuizLibrary::Downloaded(QuizKind::Event); }

    // True once every bundle has been tried, whatever came of it.
    bool IsBundleLoaded = false;

private:
    QString Address() const;
    void RequestManifest();
    void OnManifest(const HttpReply& reply);
    void OpenCached(const BundleCache& cache);
    void Download(const BundleCache& cache);
    void Publish(std::vector<Quiz> questions);
    void Fail(const QString& line);
    void NextBundle();

    BundleSettings settings_;
    QString cacheFolder_;
    int current_ = -1;  // the bundle under way, in FileNames
    Lifetime lifetime_;
};

}  // namespace tollivar
