#pragma once

#include <QString>

#include "engine/Singleton.h"

namespace tollivar {

// The counterpart of GooglePGS for Game Center. No build uses that service yet, so its operations do nothing.
class AppleGC : public Singleton<AppleGC> {
public:
    struct LocalUser {
        QString userName;
        QString id;
        bool underage = false;
    };

    void ShowAchievementsUI() {}
    void ShowLeaderboardUI() {}
    void ShowLeaderboardUI(const QString& /*mBoard*/) {}
    void ReportScore(int /*mScore*/, const QString& /*mBoard*/) {}
    void ReportProgress(const QString& /*mAchievementID*/, double /*mProgress*/) {}

    void HandleAuthenticated(bool success);

    bool GameCenterState = false;
    QString userInfo;
    QString LeaderboardTimeSpanStr;
    LocalUser localUser;
};

}  // namespace tollivar
