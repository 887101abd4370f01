#include "app/Application.h"

#include <QCoreApplication>
#include <QDir>

#include "app/Notice.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "art/Art.h"
#include "match/game/GamesManager.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

#ifdef TOLLIVAR_LABS
#include "labs/LabScenes.h"
#endif

namespace tollivar {
namespace {

// Pictures at a few sizes of window: every scene at one size takes about half of this.
constexpr qint64 kStoredPictureBytes = qint64{128} << 20;
// What the pictures leave free on the data folder's disk, for the save and everything else there.
constexpr qint64 kSparedDiskBytes = qint64{256} << 20;

QString MadeFolder(const QString& path) {
    if (!QDir().mkpath(path)) throw StartError(QString(R"(cannot make the data folder "%1")").arg(path));
    return path;
}

std::vector<SceneEntry> SceneEntries() {
    std::vector<SceneEntry> entries;
#ifdef TOLLIVAR_LABS
    entries = LabScenes();
#endif
    for (ListedScene& scene : SceneList()) entries.push_back(std::move(scene.entry));
    return entries;
}

bool SaveHas(Needs needs) {
    if (needs == Needs::Nothing) return true;
    if (PlayerPrefsHelper::LoadSelectedCandidateID() < 0) return false;
    return needs == Needs::Candidate || !CandidateManager::GetSelectedCandidate().CompetitorArray.empty();
}

}  // namespace

SaveInUse::SaveInUse(const QString& folder)
    : StartError(QString("%1(Another copy of the game is using %2.)").arg(kNotice, folder)) {}

void Application::Introduce() {
    // Without a login session Qt warns about its runtime folder, which the game never uses.
    static const QtMessageHandler kUsual =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (!message.contains("XDG_RUNTIME_DIR")) kUsual(type, context, message);
        });
    QCoreApplication::setApplicationName("Tollivar");
    QCoreApplication::setApplicationVersion(TOLLIVAR_VERSION);
}

// The settings are read first, so that a start which they stop has not touched the save.
Application::Application(const Options& options) : Application(options, Settings::Load(options.settingsFile)) {}

Application::Application(const Options& options, const Settings& settings)
    : clock_(options.now),
      random_(options.seed),
      store_(MadeFolder(options.dataDir)),
      device_({.cacheFolder = options.dataDir + "/cache",
               .network = options.offline ? Device::Network::Unreachable : Device::Network::Reachable,
               .opensLinks = options.isLive}),
      game_(SceneEntries(), options.size) {
    if (store_.HowItOpened() == PreferenceStore::Opening::InUse) throw SaveInUse(options.dataDir);
    if (options.isLive) audio_.emplace();
    AddArt(game_.Pictures());
    game_.Pictures().KeepOnDisk(std::make_unique<PictureStore>(
        options.dataDir + "/cache/pictures", &PictureStore::ArtVersion, kStoredPictureBytes, kSparedDiskBytes));
    StartServices(options, settings);
    WatchSave();
}

Application::~Application() {
    game_.CloseAll();
    store_.Commit();  // while the kept pictures are still there to give back their room, should the disk be full
    GamesManager::IsContinue = false;  // a static, which the next run in this process must not inherit
}

void Application::Open(const QString& scene) {
    const auto isUnready = [&](const ListedScene& listed) {
        return listed.entry.name == scene && !SaveHas(listed.needs);
    };
    game_.OpenScene(std::ranges::any_of(SceneList(), isUnready) ? "Disclaimer" : scene);
}

void Application::StartServices(const Options& options, const Settings& settings) {
    if (options.isLive && settings.NeedsNetwork()) device_.SetNetwork(Device::Network::AskSystem);
    services_ = std::make_unique<Services>(
        settings, Services::Options{options.dataDir, options.offline, !options.isLive, options.httpLimits}, overlays_);
    game_.PauseChanged.Subscribe(life_, [this](bool isPaused) { services_->OnApplicationPause(isPaused); });
}

void Application::WatchSave() {
    if (store_.HowItOpened() == PreferenceStore::Opening::SetAside) {
        Notice::Show("存檔讀不出來", QString("原本的存檔沒有被覆蓋，已另存為\n「%1」。\n遊戲會從頭開始。")
                                         .arg(QFileInfo(store_.SetAsidePath()).fileName()));
    } else if (store_.HowItOpened() == PreferenceStore::Opening::Unreadable) {
        Notice::Show("存檔讀不出來", "原本的存檔沒有被更動，\n但這次的進度無法儲存。\n請檢查存檔資料夾的權限。");
        return;
    }
    store_.WriteFailed.Subscribe(life_, [] {
        Clock::NextFrame([] {
            Notice::Show("進度存不進去",
                         "儲存空間可能滿了，請清出一些空間。\n遊戲會繼續嘗試儲存，\n在那之前請先不要關閉。");
        });
    });
}

}  // namespace tollivar
