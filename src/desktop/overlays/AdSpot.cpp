/*
 * Plays an advert as a timed scene: the constructor fills in the words and pictures, then Start
 * sets off the performance and the countdown side by side. The timer and the close button both end
 * in Finish, which tells the owner whether the spot ran to its end.
 */
#include "desktop/overlays/AdSpot.h"

#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr int kSpotSeconds = 5;
// The trouble first, then the cure, then the catch.
constexpr float kProductAt = 1.2f;
constexpr float kPitchAt = 1.6f;
constexpr float kSmallPrintAt = 2.4f;

}  // namespace

AdSpot::AdSpot(const Widget& root, const Advert& advert, Overlays::SpotCallbacks callbacks)
    : Controller(root), callbacks_(std::move(callbacks)), spokesperson_(advert.spokesperson) {
    Root().Set("ground", QColor(advert.colour));
    Text_Hook.SetText(advert.hook);
    Image_Product.SetSprite("Emoji/" + advert.emoji);
    Text_Product.SetText(advert.product);
    Text_Pitch.SetText(advert.pitch);
    Text_SmallPrint.SetText("※" + advert.smallPrint);
    OnClick("Button_CloseAd", &AdSpot::OnBack);
    OnClick("Button_Product", &AdSpot::ClickProduct);
}

void AdSpot::Start() {
    Perform();
    CountDown();
}

void AdSpot::CountDown() {
    Slider_Progress.SlideTo(1, kSpotSeconds).Eased(Ease::Linear);
    const auto showLeft = [this](int seconds) { Text_Countdown.SetText(QString("%1 秒後獲得獎勵").arg(seconds)); };
    showLeft(kSpotSeconds);
    // The text was set to 5 above, so the timers at 1 to 4 seconds show 4 down to 1. At 5 the spot
    // finishes and 0 is never shown.
    for (int second = 1; second < kSpotSeconds; ++second) After(second, [=] { showLeft(kSpotSeconds - second); });
    After(kSpotSeconds, [this] { Finish(true); });
}

void AdSpot::Perform() {
    Image_Spokesperson.SetSprite(CandidateSprite("lose", spokesperson_));
    PopIn(Panel_Hook);
    After(kProductAt, [this] {
        Image_Spokesperson.SetSprite(CandidateSprite("win", spokesperson_));
        Image_Spokesperson.PunchScale(0.08f);
        PopIn(Button_Product);
        PopIn(Text_Product);
        Bob(Image_Product, 24, 0.5f);
    });
    // These delays count from the start, not from the product's entrance, so the pitch begins 0.4
    // seconds after it.
    Text_Pitch.Fade(1, kQuickSeconds).From(0).Delay(kPitchAt);
    Text_SmallPrint.Fade(1, kQuickSeconds).From(0).Delay(kSmallPrintAt);
}

void AdSpot::ClickProduct() {
    Button_Product.PunchAngle(12, 0.5f);
    // A click is only reported. The countdown goes on and the reward can still be earned.
    callbacks_.clicked();
}

void AdSpot::Finish(bool watchedToTheEnd) {
    Close();
    // The callback is read from this object after Close, so the controller has to live through
    // that call.
    callbacks_.closed(watchedToTheEnd);
}

}  // namespace tollivar
