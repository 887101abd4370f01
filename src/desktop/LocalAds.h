#pragma once

#include <optional>

#include "desktop/Overlays.h"
#include "platform/AdNetwork.h"

namespace tollivar {

// An ad network with only the island's own rewarded spots, played in turn. Other formats never load.
class LocalAds : public AdNetwork {
public:
    explicit LocalAds(Overlays& overlays) : overlays_(overlays) {}

    void Initialize(const QString& sdkKey, std::function<void()> initialized) override;
    void Load(AdFormat format, const QString& unitId) override;
    bool IsReady(AdFormat format, const QString& unitId) const override;
    void Show(AdFormat format, const QString& unitId) override;
    void HideBanner(const QString& /*unitId*/) override {}
    void ShowMediationDebugger() override;

private:
    enum class State { Empty, Loading, Ready, Showing };

    const Advert& NextAdvert();
    void Report(AdEvent event) const { Reported.Raise(AdFormat::Rewarded, event); }
    void OnClosed(bool watchedToTheEnd);

    Overlays& overlays_;
    State state_ = State::Empty;
    std::optional<int> turn_;
    Lifetime lifetime_;
};

}  // namespace tollivar
