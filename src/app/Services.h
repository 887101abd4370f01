#pragma once

#include <memory>

#include "app/Settings.h"
#include "desktop/ClipboardShare.h"
#include "desktop/JournalServices.h"
#include "desktop/LocalAds.h"
#include "desktop/LocalLeaderboards.h"
#include "platform/Background.h"
#include "platform/Http.h"
#include "platform/Table.h"
#include "services/AnalysisLoader.h"
#include "services/AppleGC.h"
#include "services/AzureCosmosDBClient.h"
#include "services/CheerAPI.h"
#include "services/FBsInit.h"
#include "services/FirebaseInit.h"
#include "services/GAInit.h"
#include "services/GooglePGS.h"
#include "services/MobileNotificationsManager.h"
#include "services/NativeShare.h"
#include "services/PendingCheer.h"
#include "services/_Brinlo_NotificationManager.h"

namespace tollivar {

// Owns and starts the long-lived online and platform services: the real client where the settings name a service,
// the desktop's stand-in otherwise. It needs the clock, chance, the device, the save and the quiz library.
class Services {
public:
    struct Options {
        QString dataFolder;
        bool offline = false;      // the device must be set to unreachable as well
        bool steppedTime = false;  // see Background
        HttpLimits httpLimits = {};
    };

    Services(const Settings& settings, const Options& options, Overlays& overlays);

    void OnApplicationPause(bool isPaused) const { reminders_.OnApplicationPause(isPaused); }

private:
    Http http_;
    Background background_;
    LocalStore localStore_;
    std::unique_ptr<Table> table_;
    LocalAds adNetwork_;
    LocalLeaderboards leaderboards_;
    ClipboardShare shareSheet_;
    JournalNotifications notifications_;
    JournalPush push_;

    Links links_;
    NicknameCodes nicknameCodes_;
    CheerAPI cheer_;
    PendingCheer pendingCheer_;
    AzureCosmosDBClient tableClient;
    AssetBundleLoader bundles_;
    AnalysisLoader analysisFiles_;
    ApplovinInit ads_;
    GooglePGS playGames_;
    AppleGC gameCentre_;
    NativeShare share_;
    _Brinlo_NotificationManager notificationManager_;
    MobileNotificationsManager reminders_;
    GAInit analytics_;
    FirebaseInit firebase_;
    FBsInit socialLogin_;
};

}  // namespace tollivar
