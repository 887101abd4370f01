#pragma once

#include <QString>
#include <functional>

#include "engine/Lifetime.h"

namespace tollivar {

enum class AdFormat { Rewarded, Interstitial, Banner };
enum class AdEvent { Loaded, LoadFailed, Displayed, Clicked, RevenuePaid, Hidden, DisplayFailed, RewardReceived };

// An ad-mediation service. Loading a banner creates it, at the bottom centre on opaque black.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const QString& sdkKey, std::function<void()> initialized) = 0;
    virtual void Load(AdFormat format, const QString& unitId) = 0;
    virtual bool IsReady(AdFormat format, const QString& unitId) const = 0;
    virtual void Show(AdFormat format, const QString& unitId) = 0;
    virtual void HideBanner(const QString& unitId) = 0;
    virtual void ShowMediationDebugger() = 0;

    Event<AdFormat, AdEvent> Reported;
};

}  // namespace tollivar
