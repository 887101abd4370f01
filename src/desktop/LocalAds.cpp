/*
 * Runs a single rewarded slot through Empty, Loading, Ready and Showing. Load fills it, Show
 * spends it and closing the spot empties it, so each showing needs a Load of its own. The outcome
 * of Load or Show is reported on the next frame, when the caller has already returned.
 */
#include "desktop/LocalAds.h"

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "engine/Random.h"
#include "platform/Device.h"

namespace tollivar {

void LocalAds::Initialize(const QString& /*sdkKey*/, std::function<void()> initialized) {
    Clock::NextFrame(lifetime_.Guard(std::move(initialized)));
}

void LocalAds::Load(AdFormat format, const QString& /*unitId*/) {
    if (format != AdFormat::Rewarded) {
        return Clock::NextFrame(lifetime_.Guard([this, format] { Reported.Raise(format, AdEvent::LoadFailed); }));
    }
    // A load asked for while one is pending, ready or on screen is dropped without an event.
    if (state_ != State::Empty) return;
    state_ = State::Loading;
    Clock::NextFrame(lifetime_.Guard([this] {
        const bool isLoaded = Device::IsNetworkReachable();
        state_ = isLoaded ? State::Ready : State::Empty;
        Report(isLoaded ? AdEvent::Loaded : AdEvent::LoadFailed);
    }));
}

bool LocalAds::IsReady(AdFormat format, const QString& /*unitId*/) const {
    return format == AdFormat::Rewarded && state_ == State::Ready;
}

void LocalAds::Show(AdFormat format, const QString& unitId) {
    if (!IsReady(format, unitId)) return;
    const bool isShown = overlays_.ShowSpot(
        NextAdvert(), {lifetime_.Guard([this] { Report(AdEvent::Clicked); }),
                       lifetime_.Guard([this](bool watchedToTheEnd) { OnClosed(watchedToTheEnd); })});
    // A refused spot also empties the slot, so a new Load must come before the next try.
    state_ = isShown ? State::Showing : State::Empty;
    Clock::NextFrame(lifetime_.Guard([this, isShown] {
        Report(isShown ? AdEvent::Displayed : AdEvent::DisplayFailed);
        if (isShown) Report(AdEvent::RevenuePaid);
    }));
}

void LocalAds::ShowMediationDebugger() {
    Log(QString("The local ad network has %1 spots").arg(Adverts().size()));
}

const Advert& LocalAds::NextAdvert() {
    const int count = static_cast<int>(Adverts().size());
    // The first spot is drawn at random and later ones go round: of 5 spots, 4 is followed by (4 +
    // 1) % 5 = 0.
    turn_ = turn_ ? (*turn_ + 1) % count : Random::Scenery().Range(0, count);
    return Adverts()[*turn_];
}

void LocalAds::OnClosed(bool watchedToTheEnd) {
    state_ = State::Empty;
    // The reward goes out before Hidden, so listeners have it by the time the ad is reported gone.
    if (watchedToTheEnd) Report(AdEvent::RewardReceived);
    Report(AdEvent::Hidden);
}

}  // namespace tollivar
