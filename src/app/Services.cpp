/*
 * Builds the services of a run and picks, setting by setting, between a configured address and a
 * local one. The constructor builds the members, registers the local hosts on http_, and only then
 * starts the services that have a Start. Several members are built from earlier ones, so the order
 * of the fields in the class is part of the design.
 */
#include "app/Services.h"

#include "desktop/LocalHosts.h"
#include "desktop/LocalTable.h"
#include "desktop/PracticeRivals.h"
#include "engine/GameData.h"
#include "platform/AzureTable.h"

namespace tollivar {
namespace {

QString OrLocal(const QString& address, const QString& local) {
    return address.isEmpty() ? local : address;
}

std::unique_ptr<Table> OpenTable(const Settings& settings, LocalStore& store) {
    // Settings read from a file hold a connection string only if it parses, so a mistyped one
    // stops the start instead of landing on the local table.
    if (const auto account = StorageAccount::Parse(settings.ConnectionString)) {
        return std::make_unique<AzureTable>(*account, settings.TableName);
    }
    return std::make_unique<LocalTable>(store, PracticeRivals::Rows());
}

BundleSettings WithLocalHost(BundleSettings bundles) {
    bundles.Androidfile_on_web = OrLocal(bundles.Androidfile_on_web, LocalHosts::kBundles);
    // Windows takes Android's address after that has been resolved. If only Android's is set,
    // Windows shares it and iOS stays local.
    bundles.Windowsfile_on_web = OrLocal(bundles.Windowsfile_on_web, bundles.Androidfile_on_web);
    bundles.iOSfile_on_web = OrLocal(bundles.iOSfile_on_web, LocalHosts::kBundles);
    return bundles;
}

}  // namespace

Services::Services(const Settings& settings, const Options& options, Overlays& overlays)
    : http_(options.offline, options.httpLimits),
      background_(options.steppedTime),
      localStore_(options.dataFolder + "/local.db"),
      table_(OpenTable(settings, localStore_)),
      adNetwork_(overlays),
      leaderboards_(localStore_, overlays),
      shareSheet_(overlays),
      links_(settings),
      nicknameCodes_(settings),
      cheer_(OrLocal(settings.mCheerPointsENDPOINT, LocalHosts::kCheerPoints),
             OrLocal(settings.mCheerRankingsENDPOINT, LocalHosts::kCheerRankings)),
      tableClient(*table_),
      bundles_(WithLocalHost(settings), options.dataFolder + "/cache"),
      analysisFiles_(settings.Quizfile_on_web, settings.Eventfile_on_web),
      ads_(adNetwork_, settings),
      playGames_(leaderboards_, settings.IsAuroAuthenticate),
      share_(shareSheet_),
      notificationManager_(notifications_),
      reminders_(settings.MobileNotificationsIsEnable),
      analytics_(options.dataFolder + "/analytics.jsonl"),
      firebase_(push_),
      socialLogin_(settings.SocialGraphURL) {
    // Both hosts are registered whatever the settings say, and before the first Start, so that a
    // request made while starting finds them.
    LocalHosts::ServeCheer(http_, localStore_);
    LocalHosts::ServeBundles(http_, GameDataPath("bundles"));

    analytics_.Start();
    bundles_.Start();
    ads_.Start();
    notificationManager_.Start();
    playGames_.Start();
    firebase_.Start();
}

}  // namespace tollivar
