#pragma once

#include <QString>
#include <functional>

#include "engine/Lifetime.h"
#include "engine/Singleton.h"
#include "platform/AdNetwork.h"

namespace tollivar {

struct AdSettings {
    QString SdkKey;
    QString iOSBannerID;
    QString iOSInterID;
    QString iOSRewardedID;
    QString AndroidBannerID;
    QString AndroidInterID;
    QString AndroidRewardedID;
};

// Keeps one rewarded ad loaded and tells the screens when it is ready and when its reward has been earned.
class ApplovinInit : public Singleton<ApplovinInit> {
public:
    // Sets the text of a status label; one that is left empty is skipped.
    using StatusLabel = std::function<void(const QString&)>;

    static constexpr bool IsRewardedAdEnable = true;
    static constexpr bool IsBannerAdEnable = false;
    static constexpr bool IsInterAdEnable = false;

    ApplovinInit(AdNetwork& network, const AdSettings& settings);

    void Start();

    bool IsRewardedAdReady() const;
    void LoadRewardedAd();
    // Does nothing while no ad is ready. Closing the ad early raises no event.
    void ShowRewardedAd();
    void OnRewardedVideoLoaded() const { RewardedVideoLoaded.Raise(); }
    void OnRewardedVideoReceivedReward() const { RewardedVideoReceivedReward.Raise(); }

    void ShowBanner();
    void HideBanner();
    void ShowInterAd();
    void ShowMediationDebugger() { network_.ShowMediationDebugger(); }

    Event<> RewardedVideoLoaded;
    Event<> RewardedVideoFailedToDisplay;
    Event<> RewardedVideoReceivedReward;

    StatusLabel Text_ADStatus;
    StatusLabel Text_IADStatus;
    StatusLabel Text_RADStatus;
    StatusLabel Text_BannerStatus;

private:
    void OnInitialized();
    void SetUp(AdFormat format, void (ApplovinInit::*handler)(AdEvent));
    void OnRewardedEvent(AdEvent event);
    void OnInterEvent(AdEvent event);
    void OnBannerEvent(AdEvent event);

    const QString& UnitOf(AdFormat format) const;
    void Load(AdFormat format) { network_.Load(format, UnitOf(format)); }
    void LoadAgainLater(AdFormat format, int retryAttempt);
    void ShowIfReady(AdFormat format);

    AdNetwork& network_;
    QString SdkKey;
    QString _bannerUnitID;
    QString _interUnitID;
    QString _rewardedUnitID;
    int retryAttempt_rewarded = 0;
    int retryAttempt_banner = 0;
    int retryAttempt_inter = 0;
    Lifetime lifetime_;
};

}  // namespace tollivar
