/*
 * Builds the entrances, shakes, flights and falling particles that the screens share, out of
 * tweens on widgets. Most functions return the tween that finishes the motion, so a caller can
 * chain a next step or place it in a sequence. Short ones are built from one another: a popup's
 * close button uses PopIn, which uses BounceUp. Random looks come from the Scenery stream.
 */
#include "ui/Motions.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Widgets.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

Image SpawnParticle(const Widget& parent, const QString& sprite) {
    Image particle = parent.Spawn("ui/Particle");
    particle.SetSprite(sprite);
    return particle;
}

}  // namespace

Tween PopupEntrance(const Widget& panel, const Widget& card) {
    constexpr float kRise = 100;
    constexpr float kRiseSeconds = 0.5f;
    panel.Show();
    // Ends what an earlier run left on the card, so that the old and new tweens do not pull
    // against each other.
    card.KillTweens();
    card.Fade(1, kQuickSeconds).From(0);
    return card.MoveY(0, kRiseSeconds).From(-kRise);
}

// The button is hidden first, or it would be seen during the rise.
Tween PopupEntrance(const Widget& panel, const Widget& card, const Widget& closeButton) {
    closeButton.Hide();
    return PopupEntrance(panel, card).Then([closeButton] { PopIn(closeButton); });
}

Tween PopIn(const Widget& widget, float delay) {
    widget.Show();
    widget.KillTweens();
    widget.Fade(1, kQuickSeconds).From(0).Delay(delay);
    // The fade and the bounce are separate tweens, so both need the same delay.
    return BounceUp(widget, kQuickSeconds).Delay(delay);
}

// Running tweens are ended before hiding, so an earlier entrance cannot go on changing the
// buttons. The second button waits for the first one's pop-in to complete, not just for the
// entrance.
void PopInAfter(const Tween& entrance, const Widget& first, const Widget& second) {
    for (const Widget& button : {first, second}) {
        button.KillTweens();
        button.Hide();
    }
    entrance.Then([first, second] { PopIn(first).Then([second] { PopIn(second); }); });
}

Tween SnapIn(const Widget& widget, float seconds) {
    widget.Show();
    widget.KillTweens();
    // Joined into one tween, unlike in PopIn, so that a caller's sequence holds the fade as well
    // as the bounce.
    return widget.Sequence().Append(widget.Fade(1, seconds).From(0)).Join(BounceUp(widget, seconds));
}

// Neither shows the widget nor ends its running tweens; that is left to the caller.
Tween FadeInFrom(const Widget& widget, Vec2 offset, float fadeSeconds, float moveSeconds) {
    return widget.Sequence()
        .Append(widget.Fade(1, fadeSeconds).From(0))
        .Join(widget.Move({}, moveSeconds).From(offset));
}

Tween GlideIn(const Widget& widget, Vec2 offset) {
    return FadeInFrom(widget, offset, kQuickSeconds, kGlideSeconds);
}

Tween BounceUp(const Widget& widget, float seconds, float scale) {
    return widget.ScaleTo(scale, seconds).From(0).Eased(Ease::OutBounce);
}

Tween StampDown(const Widget& mark, float seconds) {
    constexpr float kRaisedScale = 1.5f;
    return mark.ScaleTo(1, seconds).From(kRaisedScale).Eased(Ease::InExpo);
}

// The time grows with the length: 40 characters at 0.05 seconds each take 2 seconds.
Tween TypeOut(const Text& label, const QString& text, float secondsPerCharacter) {
    return label.Type(text, static_cast<float>(text.size()) * secondsPerCharacter);
}

Tween SlideIn(const std::vector<Widget>& rows, float seconds, float stagger) {
    constexpr float kDistance = 2000;
    // With no rows there is no front row to take the canvas from.
    if (rows.empty()) return {};
    TweenSequence all = rows.front().Canvas().Sequence();
    float delay = 0;
    for (const Widget& row : rows) {
        // Insert places each slide at its own start time, so the rows overlap. Five rows of 0.5
        // seconds with a stagger of 0.1 are done after 0.9 seconds.
        all.Insert(delay, row.Find("Panel_Anim").MoveX(0, seconds).From(-kDistance).Eased(Ease::OutExpo));
        delay += stagger;
    }
    return all;
}

Tween TumbleIn(const Widget& sheet) {
    constexpr Vec2 kStart{-2045, -1650};
    constexpr float kStartAngle = 165;
    constexpr float kTurnSeconds = 0.75f;
    sheet.KillTweens();
    // The move takes 0.35 seconds and the turn 0.75, so the sheet is in place before it stops
    // turning.
    sheet.Move({}, kQuickSeconds).From(kStart).Eased(Ease::OutExpo);
    return sheet.Rotate(0, kTurnSeconds).From(kStartAngle).Eased(Ease::OutExpo);
}

Tween TossIn(const Widget& widget, float seconds, Ease ease, Corner from) {
    constexpr float kSideways = 1000;
    constexpr float kBelow = 2500;
    const Vec2 start{from == Corner::Left ? -kSideways : kSideways, -kBelow};
    return widget.Sequence()
        .Join(widget.Move({}, seconds).From(start).Eased(ease))
        .Join(widget.Rotate(0, seconds).From(-180).Eased(ease));
}

void SetBusy(const Widget& button, bool isBusy, float dimmedAlpha) {
    // A pop-in cut short may leave the button small or faint, so its scale and alpha are set again
    // after the tweens end.
    button.KillTweens();
    button.SetScale(1);
    button.SetAlpha(isBusy ? dimmedAlpha : 1);
    Button(button).SetInteractable(!isBusy);
}

Tween RefusalShake(const Widget& control, float reach) {
    constexpr float kStepSeconds = 0.05f;
    const TweenSequence shake = control.Sequence();
    // One pass takes four steps of 0.05 seconds and ends at 0, so the passes join without a jump
    // and the control finishes in its place.
    for (const float x : {-reach, 0.0f, reach, 0.0f}) {
        shake.Append(control.MoveX(x, kStepSeconds).Eased(Ease::Linear));
    }
    return shake.Loops(3);
}

Tween Bob(const Widget& widget, float height, float seconds) {
    return widget.MoveY(height, seconds).From(0).Loops(kForever, Loop::Yoyo);
}

Tween RedDotBob(const Widget& dot) {
    const TweenSequence bob = dot.Sequence();
    // The first entry spells out the pair type that the others take. A full cycle lasts 2 seconds
    // and ends at the height where the next one begins.
    for (const auto& [height, seconds] : {std::pair{15.0f, 0.6f}, {0, 0.6f}, {-10, 0.4f}, {0, 0.4f}}) {
        bob.Append(dot.MoveY(height, seconds).Eased(Ease::Linear));
    }
    return bob.Loops(kForever);
}

Tween FlyReward(const Widget& counter, const Flight& flight) {
    constexpr float kScatter = 200;
    constexpr float kStartScale = 0.7f;
    constexpr float kEndScale = 0.45f;
    RandomStream& chance = Random::Scenery();

    const Image reward = SpawnParticle(counter.Canvas(), flight.sprite);
    reward.SetAngle(chance.Range(0.0f, 180.0f));
    reward.SetOffset({chance.Range(-kScatter, kScatter), chance.Range(-kScatter, kScatter)});
    // Has the delay and length of the flight below, so the reward stops shrinking as it lands.
    // Until then it waits in view at its scattered place.
    reward.ScaleTo(kEndScale, flight.seconds).From(kStartScale).Delay(flight.delay);
    // The sequence is the canvas's, so that what the caller adds still runs after the reward has gone.
    return counter.Canvas()
        .Sequence()
        .Insert(flight.delay, reward.Move(counter.CanvasPosition(), flight.seconds).Eased(flight.ease))
        .Then([reward] { reward.Destroy(); });
}

void FlyTicket(const Widget& counter, float delay, float seconds) {
    FlyReward(counter, {.delay = delay, .seconds = seconds}).Then([] { Play(SFXType::Tap); });
}

// Each drop gets its own size, column, phase, spin and speed, then runs an endless count from 0 to
// 1 that places it at every step. There must be at least one sprite if the count is above 0.
void StartRain(const Widget& area, const Rain& rain) {
    constexpr float kBeyondEdge = 120;
    constexpr float kSway = 90;
    RandomStream& chance = Random::Scenery();

    for (int index = 0; index < rain.count; ++index) {
        // Goes round the sprites in turn: 30 drops with 4 sprites use the first two 8 times and
        // the others 7 times.
        const Image drop = SpawnParticle(area, rain.sprites[index % rain.sprites.size()]);
        const float size = rain.scale * chance.Range(0.6f, 1.0f);
        drop.SetSize(drop.Size() * size);
        const float across = chance.Range(-0.5f, 0.5f);
        const float phase = chance.Range(0.0f, 1.0f);
        // A whole number from -2 to 2, so the angle at the bottom matches the one at the top.
        const float turns = static_cast<float>(chance.Range(-2, 3));
        // Captures by value, since the tween goes on after this function returns. The phase
        // spreads the drops over the height: at time 0.5 with phase 0.7 the share is 0.2. Times 0
        // and 1 give the same share, so the count restarts without a visible jump.
        const auto fall = [=](double time) {
            const float share = std::fmod(static_cast<float>(time) + phase, 1.0f);
            const Vec2 room = area.Size();
            // A share of 0 is 120 above the top edge and a share of 1 is 120 below the bottom one.
            // In an area 1000 high the drop runs from 620 to -620, and wraps round outside the
            // area.
            drop.SetOffset({across * room.x + kSway * std::sin((share + phase) * 10),
                            (0.5f - share) * (room.y + 2 * kBeyondEdge)});
            drop.SetAngle(share * turns * 360);
        };
        // With the default of 5 seconds, a fall takes between 3.5 and 6.5 seconds.
        drop.Count(0, 1, rain.secondsToFall * chance.Range(0.7f, 1.3f), fall)
            .From(0)
            .Eased(Ease::Linear)
            .Loops(kForever);
    }
}

// The count and the time to fall stay at Rain's defaults. With StartRain's own factor, the pieces
// come out at 0.48 to 0.8 of the particle's size.
Rain Confetti() {
    return {.sprites = {"Particle/confetti_0", "Particle/confetti_1", "Particle/confetti_2", "Particle/confetti_3"},
            .scale = 0.8f};
}

}  // namespace tollivar
