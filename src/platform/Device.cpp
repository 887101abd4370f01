/*
 * Answers questions about the machine, mostly from the options of the one Device. The static
 * methods that read options or raise the quit event go through the shared instance, so a Device
 * must exist before they are called.
 */
#include "platform/Device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QNetworkInformation>
#include <QUrl>

#include "engine/Journal.h"

namespace tollivar {
namespace {

// A system that cannot tell counts as connected: a request will find out.
bool IsSystemConnected() {
    // A backend must be loaded first, since Qt has no instance to ask before that; a failed load
    // ends the expression here.
    return !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability) ||
           QNetworkInformation::instance()->reachability() != QNetworkInformation::Reachability::Disconnected;
}

}  // namespace

QString Device::AppVersion() {
    return QCoreApplication::applicationVersion();
}

QString Device::AppId() {
    return "game.tollivar";
}

bool Device::IsNetworkReachable() {
    const Network network = instance->options_.network;
    return network == Network::AskSystem ? IsSystemConnected() : network == Network::Reachable;
}

void Device::OpenURL(const QString& url) {
    // Recorded before the option is looked at, so the journal has the link even when it is not
    // opened.
    Journal::Record(Journal::Kind::Link, url);
    if (instance->options_.opensLinks && !QDesktopServices::openUrl(QUrl(url))) Log("Nothing here opens " + url);
}

QString Device::TemporaryCachePath() {
    QDir().mkpath(instance->options_.cacheFolder);
    return instance->options_.cacheFolder;
}

}  // namespace tollivar
