/*
 * Draws a prize, shows the wheel and pays the prize once the rewarded ad has been watched.
 * BaseTicket has to be set before Init, because the amounts are worked out from it there. The ad's
 * reward starts Spin, SpinAnim leads on to ShowPrize, and that hides the panel and calls spun_.
 * The animation only plays out a result that is already drawn and saved.
 */
#include "match/results/LuckyWheelManager.h"

#include "engine/Random.h"
#include "services/ApplovinInit.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

// In the order of kWheelSegments: SetGotTicket writes the prize of segment n to label n.
constexpr std::array<const char*, kWheelSegments.size()> kSegmentLabels{
    "Text_Huge",    "Text_Small_0", "Text_Middle_0", "Text_Big_0",
    "Text_Small_1", "Text_Big_1",   "Text_Middle_1", "Text_Big_2",
};

}  // namespace

LuckyWheelManager::LuckyWheelManager(const Widget& root, std::function<void()> spun)
    : View(root), spun_(std::move(spun)) {
    OnClick("Button_StartADs", &LuckyWheelManager::ShowRewardedADs);
    OnClick("Button_Back", &LuckyWheelManager::Close);
    OnClick("Button_Close", &LuckyWheelManager::Close);
}

void LuckyWheelManager::Init() {
    constexpr float kFadeSeconds = 0.5f;
    constexpr float kCloseDelay = 2;
    constexpr float kCloseFadeSeconds = 0.55f;
    Button_Close.Hide();
    Root().Show();
    Image_CandidateIcon.SetSprite(CandidateSprite("icon", PlayerPrefsHelper::LoadSelectedCandidateID()));
    SetGotTicket();
    Text_Remainingtimes.SetNumber(PlayerPrefsHelper::LoadADsRemainingTimes());
    // It fades in over the result's main button, and a tap meant for that must not forfeit the offer.
    Button_Back.SetTakesInput(false);
    Root().Fade(1, kFadeSeconds).From(0).Then([this] { Button_Back.SetTakesInput(true); });
    ads_.emplace().DimUntilLoaded(Button_StartADs);
    // The close button appears after two seconds, unless the spin has begun by then.
    After(kCloseDelay, [this] {
        if (IsPlaying) return;
        Button_Close.Show();
        Button_Close.Fade(1, kCloseFadeSeconds).From(0);
    });
}

void LuckyWheelManager::ShowRewardedADs() {
    if (ads_) ads_->Show([this] { FinishedRewardedAD(); });
}

void LuckyWheelManager::Close() {
    Play(SFXType::Close);
    Hide();
}

void LuckyWheelManager::Hide() {
    Root().Hide();
    ads_.reset();
    shown_.Renew();
}

void LuckyWheelManager::SetGotTicket() {
    for (std::size_t seed = 0; seed < kWheelSegments.size(); ++seed) {
        Text(Find(kSegmentLabels[seed])).SetNumber(kWheelSegments[seed].Prize(BaseTicket));
    }
    SeedToRange(draw_.NextSeed());
    GotTicket = segment_.Prize(BaseTicket);
    Text_GotTicket.SetNumber(GotTicket);
}

void LuckyWheelManager::SeedToRange(int mValue) {
    segment_ = SegmentOfSeed(mValue);
    GetRewardType = segment_.kind;
    Image_GotTicket.SetSprite(QString("Wheel/prize_%1").arg(segment_.icon));
}

void LuckyWheelManager::FinishedRewardedAD() {
    Spin();
    Analytics::DesignEvent("WatchAds:LuckyWheel");
}

void LuckyWheelManager::Spin() {
    constexpr float kSpentAlpha = 0.5f;
    Play(SFXType::Tap);
    // Only the first call gets past this line, so the prize is added once however many rewards
    // arrive.
    if (std::exchange(IsPlaying, true)) return;
    // Saved before the animation, so closing the panel during the spin does not lose the prize.
    PlayerPrefsHelper::AddTicket(GotTicket);
    // A further reward during the spin is reported too, but pays nothing.
    ApplovinInit::instance->RewardedVideoReceivedReward.Subscribe(shown_, [this] { FinishedRewardedAD(); });

    // Picks a random angle within the drawn segment's range. SpinAnim turns another widget by
    // three full turns, which end where they began, so this angle alone reflects the draw.
    Image_Body.SetAngle(static_cast<float>(Random::Range(segment_.RangeMin, segment_.RangeMax)));
    SpinAnim();
    Button_StartADs.SetAlpha(kSpentAlpha);
    Button_StartADs.SetInteractable(false);
    Button_Back.Hide();
    Button_Close.Hide();
}

void LuckyWheelManager::SpinAnim() {
    constexpr int kQuarters = 12;
    constexpr float kSeconds = 3;
    constexpr float kPointerSwing = 20;
    // Plays a tic for each quarter passed, also when one frame skips several: a step from 2.5 to
    // 5.1 plays three. The cap at 11 leaves the last quarter silent.
    auto turn = [this, ticked = 0](double quarters) mutable {
        Image_RotationBody.SetAngle(static_cast<float>(quarters) * 90);
        for (; ticked < std::min(static_cast<int>(quarters), kQuarters - 1); ++ticked) PlayTic();
    };
    Image_RotationBody.Count(0, kQuarters, kSeconds, turn).Eased(Ease::OutCubic).Then([this] { ShowPrize(); });
    Image_Pointer.PunchAngle(kPointerSwing, kSeconds);
}

void LuckyWheelManager::PlayTic() {
    Play(SFXType::Tic);
}

void LuckyWheelManager::ShowPrize() {
    constexpr float kHoldSeconds = 0.85f;
    Panel_GotTicket.Show();
    Sequence()
        .Append(Panel_GotTicket.ScaleY(1, kQuickSeconds).From(0).Eased(Ease::OutExpo))
        .Wait(kHoldSeconds)
        .Then([this] {
            // The panel goes first, so that it does not cover the celebration that spun_ starts on
            // the result scene.
            Hide();
            spun_();
            Play(SFXType::GetMoney);
        });
}

}  // namespace tollivar
