#pragma once

#include <functional>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Widgets.h"

namespace tollivar {

// A screen's dealings with rewarded ads, for as long as the screen holds it. Every reward counts as a watched ad, and
// pays the offer whose ad was shown last, once. A screen holds one, however many offers it makes.
class AdOffer {
public:
    // `loaded` is called whenever an ad has loaded.
    explicit AdOffer(std::function<void()> loaded = {});

    // Shows an ad whose reward calls `pay`. While no ad is ready it does nothing and gives false.
    bool Show(std::function<void()> pay);
    // While no ad is ready, asks for one and keeps the button dimmed and untappable until it has loaded.
    void DimUntilLoaded(const Button& watchButton);

private:
    void Instance_RewardedVideoLoaded();
    void Instance_RewardedVideoReceivedReward();

    std::function<void()> loaded_;
    std::function<void()> pay_;
    std::vector<Button> dimmed_;
    Lifetime lifetime_;
};

}  // namespace tollivar
