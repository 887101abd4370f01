/*
 * Lets the player take a picture of the screen, then view and share it. EnableShutter starts a
 * round, Shot captures, EnablePhoto presents the result and Disable ends the round. They share
 * texture: null means that no photo was taken, so both ends of the round clear it.
 */
#include "match/photo/ScreenshotReceiver.h"

#include "services/NativeShare.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kFrameScale = 0.72f;
constexpr float kCloseButtonScale = 1.3f;

}  // namespace

ScreenshotReceiver::ScreenshotReceiver(const Widget& root) : View(root) {
    Image_PhotoOuter.SetScale(kFrameScale);
}

void ScreenshotReceiver::EnableShutter() {
    constexpr float kGrowSeconds = 0.5f;
    Root().Show();
    Panel_Shutter.Show();
    Panel_Photo.Hide();
    texture = {};
    BounceUp(Button_Shutter, kGrowSeconds);
}

void ScreenshotReceiver::Shot() {
    constexpr Vec2 kBorder{100, 100};
    Panel_Shutter.Hide();
    // The capture draws a frame of its own, so the shutter is already out of the picture.
    texture = Game::CaptureScreen();
    const Vec2 pixels{static_cast<float>(texture.width()), static_cast<float>(texture.height())};
    // Scales by width and keeps the proportions: a capture twice as wide as the canvas is halved
    // both ways. The outer frame is then made 100 units larger in width and height.
    const Vec2 size = pixels * (kCanvasWidth / pixels.x);
    Image_PhotoOuter.SetSize(size + kBorder);
    Image_Photo.SetSize(size);
    Image_Photo.SetPixels(texture);
    Flash();
    Analytics::DesignEvent("Screenshot:Shot");
}

void ScreenshotReceiver::Flash() const {
    constexpr float kDimSeconds = 0.2f;
    constexpr float kFlareSeconds = 0.1f;
    Image_Flash.Show();
    // Half a second in all: a flash that dims, then a short second flare. The overlay is hidden at
    // the end, as it is not needed until the next shot.
    Sequence()
        .Append(Image_Flash.Fade(0, kDimSeconds).From(1))
        .Append(Image_Flash.Fade(1, kFlareSeconds))
        .Append(Image_Flash.Fade(0, kDimSeconds))
        .Then([this] { Image_Flash.Hide(); });
}

void ScreenshotReceiver::EnablePhoto() {
    Panel_Photo.Show();
    entrance_ = Sequence()
                    .Append(TossIn(Image_PhotoOuter, kQuickSeconds))
                    .Append(BounceUp(Button_ClosePhoto, kQuickSeconds, kCloseButtonScale))
                    .Append(BounceUp(Button_Share, kQuickSeconds));
}

void ScreenshotReceiver::Disable() {
    // Stops an entrance that is still running, so that it does not go on animating the parts of a
    // hidden panel.
    entrance_.Kill();
    Root().Hide();
    texture = {};
    Image_Photo.SetPixels(texture);
}

void ScreenshotReceiver::ShareSS() {
    PlayerPrefsHelper::AddTakePhotosAndShareCount();
    Analytics::DesignEvent("Screenshot:Share");
    NativeShare::instance->SharePicture(texture, "shared img.png");
}

}  // namespace tollivar
