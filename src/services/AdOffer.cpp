/*
 * Links a screen's offers to the shared ApplovinInit. Show stores what to pay and starts the ad,
 * and the later reward event counts the ad and runs that payment. DimUntilLoaded collects buttons,
 * which the next loaded event enables together. Both handlers empty what they use, so nothing is
 * paid or enabled twice.
 */
#include "services/AdOffer.h"

#include <utility>

#include "engine/Step.h"
#include "platform/Device.h"
#include "services/ApplovinInit.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

constexpr float kDimmedAlpha = 0.35f;

void SetAvailable(const Button& button, bool isAvailable) {
    button.SetAlpha(isAvailable ? 1 : kDimmedAlpha);
    button.SetInteractable(isAvailable);
    // The network hint appears just when both hold: no ad is available and the device is offline.
    button.Set("needsNetwork", !isAvailable && !Device::IsNetworkReachable());
}

}  // namespace

AdOffer::AdOffer(std::function<void()> loaded) : loaded_(std::move(loaded)) {
    ApplovinInit& ads = *ApplovinInit::instance;
    ads.RewardedVideoLoaded.Subscribe(lifetime_, [this] { Instance_RewardedVideoLoaded(); });
    ads.RewardedVideoFailedToDisplay.Subscribe(lifetime_, [this] { pay_ = nullptr; });
    ads.RewardedVideoReceivedReward.Subscribe(lifetime_, [this] { Instance_RewardedVideoReceivedReward(); });
}

bool AdOffer::Show(std::function<void()> pay) {
    if (!ApplovinInit::instance->IsRewardedAdReady()) return false;
    // Stored before the ad starts, so its events find it, and it replaces the callback of any
    // earlier ad.
    pay_ = std::move(pay);
    ApplovinInit::instance->ShowRewardedAd();
    return true;
}

void AdOffer::DimUntilLoaded(const Button& watchButton) {
    if (ApplovinInit::instance->IsRewardedAdReady()) return;
    SetAvailable(watchButton, false);
    dimmed_.push_back(watchButton);
    ApplovinInit::instance->LoadRewardedAd();
}

void AdOffer::Instance_RewardedVideoLoaded() {
    for (const Button& button : std::exchange(dimmed_, {})) SetAvailable(button, true);
    if (loaded_) loaded_();
}

void AdOffer::Instance_RewardedVideoReceivedReward() {
    const Step step;
    PlayerPrefsHelper::AddWatchRewardedADsCount();
    if (const auto pay = std::exchange(pay_, nullptr)) pay();
}

}  // namespace tollivar
