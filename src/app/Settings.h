#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "hub/profile/NicknameCodes.h"
#include "services/ApplovinInit.h"
#include "services/AssetBundleLoader.h"
#include "services/Links.h"

namespace tollivar {

// What is wrong with a settings file, in one line that never quotes a value.
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The settings of a deployment; docs/settings.md describes them. A service whose setting is empty is served locally.
struct Settings : AdSettings, BundleSettings, LinkSettings, NicknameCodeSettings {
    // Both throw SettingsError. No path gives the defaults.
    static Settings Load(const QString& path);
    static Settings FromJson(const QByteArray& json);
    // Every setting that a file may hold.
    static QStringList Names();

    // True when playing online means leaving this machine.
    bool NeedsNetwork() const { return !ConnectionString.isEmpty() || !mCheerPointsENDPOINT.isEmpty(); }

    QString ConnectionString;
    QString TableName = "tollivarTable";
    QString mCheerPointsENDPOINT;
    QString mCheerRankingsENDPOINT;
    QString Quizfile_on_web;
    QString Eventfile_on_web;
    QString SocialGraphURL;
    bool IsAuroAuthenticate = false;
    bool MobileNotificationsIsEnable = true;
};

}  // namespace tollivar
