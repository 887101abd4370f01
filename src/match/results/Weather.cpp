/*
 * Sets a sky raining with sprites to suit a result; each mood passes its own mix, and whatever it
 * leaves out keeps the defaults of Rain.
 */
#include "match/results/Weather.h"

#include "ui/Motions.h"

namespace tollivar::weather {
namespace {

void Begin(const Widget& sky, const Rain& rain) {
    sky.Show();
    StartRain(sky, rain);
}

}  // namespace

void Joy(const Widget& sky) {
    Begin(sky, {.sprites = Confetti().sprites, .count = 40, .scale = 1.2f});
    // A second, sparser rain on top of the confetti; Begin has shown the sky already.
    StartRain(sky, {.sprites = {"Particle/sparkle"}, .count = 8, .secondsToFall = 7});
}

void Money(const Widget& sky) {
    Begin(sky, {.sprites = {"Particle/bill", "Particle/coin"}, .count = 36, .secondsToFall = 4, .scale = 1.6f});
}

void Gloom(const Widget& sky) {
    constexpr float kCrossingSeconds = 7;
    constexpr float kFlapHeight = 36;
    Begin(sky, {.sprites = {"Particle/leaf"}, .count = 9, .secondsToFall = 9, .scale = 1.3f});
    const Widget crow = sky.Find("Crow");
    // Linear easing keeps the crow's speed even across each loop, while Bob moves it up and down
    // independently.
    crow.MoveX(-2 * sky.Size().x, kCrossingSeconds).Eased(Ease::Linear).Loops(kForever);
    Bob(crow, kFlapHeight, kQuickSeconds);
}

}  // namespace tollivar::weather
