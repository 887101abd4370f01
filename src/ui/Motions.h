#pragma once

#include <QStringList>
#include <functional>
#include <vector>

#include "engine/Widgets.h"

// The motions that recur across the screens. Each may be run again on the same widget at any time.
namespace tollivar {

// The length of most fades and pop-ins.
inline constexpr float kQuickSeconds = 0.35f;
inline constexpr float kSnapSeconds = 0.15f;
inline constexpr float kGlideSeconds = 0.5f;
inline constexpr Vec2 kFromBelow{0, -100};
inline constexpr Vec2 kFromFarRight{800, 0};

// Shows the panel while its card fades in and rises. The result completes with the rise.
Tween PopupEntrance(const Widget& panel, const Widget& card);
// The same, and the close button pops in after the rise.
Tween PopupEntrance(const Widget& panel, const Widget& card, const Widget& closeButton);

// Shows the widget, fading it in and bouncing it up to full size. It takes no tap before its delay is over.
Tween PopIn(const Widget& widget, float delay = 0);
// Hides the buttons until the entrance is over, then pops them in one after the other.
void PopInAfter(const Tween& entrance, const Widget& first, const Widget& second);

// These hide or shrink their widget at once, so that they can wait for their turn in a sequence.
// A pop-in, usually a quicker one.
Tween SnapIn(const Widget& widget, float seconds = kSnapSeconds);
// Fades in while it moves from the offset to its place.
Tween FadeInFrom(const Widget& widget, Vec2 offset, float fadeSeconds, float moveSeconds);
// The same at the pace of a popup.
Tween GlideIn(const Widget& widget, Vec2 offset);
// From nothing to its size, without a fade.
Tween BounceUp(const Widget& widget, float seconds, float scale = 1);

// Brings a mark down like a rubber stamp. Its fade is the caller's.
Tween StampDown(const Widget& mark, float seconds);
// Types the text at a steady pace, however long it is.
Tween TypeOut(const Text& label, const QString& text, float secondsPerCharacter);

// Slides each row's "Panel_Anim" in from the left, row k after k × stagger.
Tween SlideIn(const std::vector<Widget>& rows, float seconds, float stagger);

// Throws a sheet in from the lower left, turning. The result completes with the turn.
Tween TumbleIn(const Widget& sheet);

enum class Corner { Left, Right };
// Throws the widget to its place from below a corner, with half a turn.
Tween TossIn(const Widget& widget, float seconds, Ease ease = Ease::OutQuad, Corner from = Corner::Left);

// Dims a button and makes it take no tap, or gives it back. Either ends its entrance.
void SetBusy(const Widget& button, bool isBusy, float dimmedAlpha);

// Says no.
Tween RefusalShake(const Widget& control, float reach = 50);

// Floats up and down without end.
Tween Bob(const Widget& widget, float height, float seconds);
// The endless bob of a red dot with a count.
Tween RedDotBob(const Widget& dot);

struct Flight {
    QString sprite = "Item/ticket";
    float delay = 0;
    float seconds = 0.1f;
    Ease ease = Ease::OutExpo;
};
// One reward, from near the middle of the screen to its counter. The result completes as it lands and vanishes.
Tween FlyReward(const Widget& counter, const Flight& flight);
// A ticket, which is heard as it lands.
void FlyTicket(const Widget& counter, float delay, float seconds);

// How a grant of tickets is celebrated.
namespace shower {
inline constexpr int kTickets = 26;
inline constexpr float kFlightSeconds = 0.1f;
inline constexpr float kCountSeconds = 2.5f;

constexpr float TakeOff(int index) {
    constexpr float kRewardsPerSecond = 14;
    return static_cast<float>(index) / kRewardsPerSecond;
}
}  // namespace shower

struct Rain {
    QStringList sprites;
    int count = 30;
    float secondsToFall = 5;
    float scale = 1;
};
// Fills the area with things that fall and tumble without end.
void StartRain(const Widget& area, const Rain& rain);
Rain Confetti();

}  // namespace tollivar
