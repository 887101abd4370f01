/*
 * Drives the ad network for rewarded, banner and interstitial ads. Start initialises the network,
 * and OnInitialized then subscribes a handler for each enabled format and asks for its first ad.
 * From there the events keep the rewarded cycle going: a hidden or undisplayable ad leads to the
 * next load, and a failed load is tried again after a growing wait. Screens hear about rewarded
 * ads through the three public events, while the status labels receive texts along the way.
 */
#include "services/ApplovinInit.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

// Caps the wait between loads at 1 << 6, or 64 seconds.
constexpr int kMostRetryDoublings = 6;

void SetStatus(const ApplovinInit::StatusLabel& label, const QString& text) {
    if (label) label(text);
}

void Announce(const ApplovinInit::StatusLabel& label, const QString& text, const QString& unitId) {
    Log(text + ' ' + unitId);
    SetStatus(label, text);
}

}  // namespace

ApplovinInit::ApplovinInit(AdNetwork& network, const AdSettings& settings)
    : network_(network),
      SdkKey(settings.SdkKey),
      _bannerUnitID(settings.AndroidBannerID),
      _interUnitID(settings.AndroidInterID),
      _rewardedUnitID(settings.AndroidRewardedID) {}

void ApplovinInit::Start() {
    // Nothing is loaded until the network reports that it is ready, and the guard ties that answer
    // to the lifetime of this object.
    network_.Initialize(SdkKey, lifetime_.Guard([this] { OnInitialized(); }));
}

bool ApplovinInit::IsRewardedAdReady() const {
    return network_.IsReady(AdFormat::Rewarded, _rewardedUnitID);
}

void ApplovinInit::LoadRewardedAd() {
    Load(AdFormat::Rewarded);
}

void ApplovinInit::ShowRewardedAd() {
    ShowIfReady(AdFormat::Rewarded);
}

void ApplovinInit::ShowBanner() {
    network_.Show(AdFormat::Banner, _bannerUnitID);
    SetStatus(Text_BannerStatus, "橫幅廣告展示成功");
}

void ApplovinInit::HideBanner() {
    network_.HideBanner(_bannerUnitID);
    SetStatus(Text_BannerStatus, "橫幅廣告隱藏成功");
}

void ApplovinInit::ShowInterAd() {
    ShowIfReady(AdFormat::Interstitial);
}

void ApplovinInit::OnInitialized() {
    SetStatus(Text_ADStatus, "SDK初始化成功");
    // The flags are compile-time constants; as they stand, rewarded ads alone are set up and
    // loaded here.
    if (IsRewardedAdEnable) SetUp(AdFormat::Rewarded, &ApplovinInit::OnRewardedEvent);
    if (IsBannerAdEnable) SetUp(AdFormat::Banner, &ApplovinInit::OnBannerEvent);
    if (IsInterAdEnable) SetUp(AdFormat::Interstitial, &ApplovinInit::OnInterEvent);
}

void ApplovinInit::SetUp(AdFormat format, void (ApplovinInit::*handler)(AdEvent)) {
    // Reported carries the events of every format, so each subscription passes on just its own.
    // Subscribing before the load means that an early report is not missed.
    network_.Reported.Subscribe(lifetime_, [this, format, handler](AdFormat reported, AdEvent event) {
        if (reported == format) (this->*handler)(event);
    });
    Load(format);
}

void ApplovinInit::OnRewardedEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            // A success starts the series of waits afresh, so the next failure waits 2 seconds
            // again.
            retryAttempt_rewarded = 0;
            Announce(Text_RADStatus, "獎勵廣告載入成功", _rewardedUnitID);
            OnRewardedVideoLoaded();
            break;
        case AdEvent::LoadFailed:
            SetStatus(Text_RADStatus, "獎勵廣告載入失敗");
            // Counts the failure before the wait is worked out, so the first one passes 1.
            LoadAgainLater(AdFormat::Rewarded, ++retryAttempt_rewarded);
            break;
        case AdEvent::RevenuePaid: SetStatus(Text_RADStatus, "RewardedAdRevenuePaid"); break;
        // A shown ad is used up, so closing it fetches the next one.
        case AdEvent::Hidden: LoadRewardedAd(); break;
        case AdEvent::DisplayFailed:
            LoadRewardedAd();
            SetStatus(Text_RADStatus, "獎勵廣告展示失敗");
            // Lets AdOffer drop the payment of an ad that could not be shown.
            RewardedVideoFailedToDisplay.Raise();
            break;
        case AdEvent::RewardReceived:
            SetStatus(Text_RADStatus, "獎勵廣告展示完畢,可獲得獎勵");
            // No load is needed here, because the Hidden event takes care of that.
            OnRewardedVideoReceivedReward();
            break;
        case AdEvent::Displayed:
        case AdEvent::Clicked: break;
    }
}

void ApplovinInit::OnInterEvent(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            retryAttempt_inter = 0;
            Announce(Text_IADStatus, "插頁廣告載入成功", _interUnitID);
            break;
        case AdEvent::LoadFailed:
            Announce(Text_IADStatus, "插頁廣告載入失敗", _interUnitID);
            LoadAgainLater(AdFormat::Interstitial, ++retryAttempt_inter);
            break;
        case AdEvent::Displayed: Announce(Text_IADStatus, "插頁廣告播放完畢", _interUnitID); break;
        case AdEvent::Hidden:
        // Closed or not displayable, the ad is replaced at once, without the wait that follows a
        // failed load.
        case AdEvent::DisplayFailed: Load(AdFormat::Interstitial); break;
        default: break;
    }
}

void ApplovinInit::OnBannerEvent(AdEvent event) {
    if (event == AdEvent::Loaded) {
        retryAttempt_banner = 0;
        Log("橫幅廣告載入成功");
        SetStatus(Text_BannerStatus, "橫幅廣告載入成功");
    } else if (event == AdEvent::LoadFailed) {
        ++retryAttempt_banner;
        SetStatus(Text_BannerStatus, "橫幅廣告載入失敗");
    }
}

const QString& ApplovinInit::UnitOf(AdFormat format) const {
    if (format == AdFormat::Rewarded) return _rewardedUnitID;
    return format == AdFormat::Banner ? _bannerUnitID : _interUnitID;
}

void ApplovinInit::LoadAgainLater(AdFormat format, int retryAttempt) {
    // The wait doubles with each failure in a row: 2, 4, 8, 16, 32 and then 64 seconds, where it
    // stays for the seventh and later ones.
    Clock::After(1 << std::min(kMostRetryDoublings, retryAttempt), lifetime_.Guard([this, format] { Load(format); }));
}

void ApplovinInit::ShowIfReady(AdFormat format) {
    // Without a ready ad nothing happens and no event is raised, so a caller that needs to know
    // asks first, as AdOffer does.
    if (network_.IsReady(format, UnitOf(format))) network_.Show(format, UnitOf(format));
}

}  // namespace tollivar
