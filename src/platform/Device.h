#pragma once

#include <QString>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"

namespace tollivar {

// What the game asks of the machine it runs on.
class Device : public Singleton<Device> {
public:
    enum class Network {
        Reachable,  // also right when every service is served locally
        Unreachable,
        AskSystem,
    };

    struct Options {
        QString cacheFolder;
        Network network = Network::Reachable;
        bool opensLinks = false;  // otherwise a link only goes to the journal
    };

    explicit Device(Options options) : options_(std::move(options)) {}

    static QString AppVersion();
    static QString AppId();
    static bool IsNetworkReachable();
    static void OpenURL(const QString& url);
    // The folder is made when missing.
    static QString TemporaryCachePath();
    static void Quit() { instance->QuitRequested.Raise(); }

    void SetNetwork(Network network) { options_.network = network; }

    Event<> QuitRequested;

private:
    Options options_;
};

}  // namespace tollivar
