/*
 * Plays the figure's jump, a shout, a flash and a burst of confetti side by side, and hides them
 * when the longest is over. Restart builds one sequence from the parts and keeps it in running_,
 * so that the next purchase can stop it. The confetti pieces outlive a run and are used again.
 */
#include "hub/upgrade/LevelUpEffect.h"

#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kSeconds = 1.3f;
constexpr float kFadeSeconds = 0.3f;
constexpr int kConfettiCount = 32;
constexpr float kConfettiFall = 420;

constexpr std::array kShouts{"聲勢看漲！",     "民調起飛！",   "握手更有力！", "氣場全開！",  "對手在抖了！",
                             "越看越像總統！", "嗓門更大了！", "凍蒜！凍蒜！", "阿嬤都說讚！"};

}  // namespace

void LevelUpEffect::Restart(int candidateId) {
    // Without this an earlier run would reach its closing Hide while the new one is still playing.
    running_.Kill();
    UpgradeEffects.Show();
    running_ = Sequence()
                   .Join(Jump(candidateId))
                   .Join(Shout())
                   .Join(Burst())
                   .Join(Image_Flash.Fade(0, 0.6f).From(1))
                   .Join(Image_Flash.ScaleTo(1.5f, 0.6f).From(0.3).Eased(Ease::OutExpo))
                   .Join(Panel_Level.ScaleTo(1, 0.6f).From(1.7).Eased(Ease::OutBounce))
                   .Then([this] { UpgradeEffects.Hide(); });
}

// The figure is cut off at the waist, so it stretches up from there and never leaves the ground.
Tween LevelUpEffect::Jump(int candidateId) const {
    ImageCharacter.SetSprite(CandidateSprite("win", candidateId));
    // The win picture stays for 0.14 + 0.5 + 0.6 = 1.24 seconds, just within the 1.3 of the shout.
    return Sequence()
        .Append(ImageCharacter.ScaleTo({0.96f, 1.14f}, 0.14f).From(Vec2{1.12f, 0.82f}))
        .Append(ImageCharacter.ScaleTo(1, 0.5f).Eased(Ease::OutBounce))
        .Wait(0.6f)
        .Then([this, candidateId] { ImageCharacter.SetSprite(CandidateSprite("portrait", candidateId)); });
}

Tween LevelUpEffect::Shout() const {
    Text_Shout.SetText(kShouts.at(Random::Scenery().Range(0, static_cast<int>(kShouts.size()))));
    // The fade begins at 1.0 second, so it ends together with the rise.
    return Sequence()
        .Join(Text_Shout.ScaleTo(1, 0.3f).From(0).Eased(Ease::OutBack))
        .Join(Text_Shout.MoveY(60, kSeconds).From(0))
        .Insert(kSeconds - kFadeSeconds, Text_Shout.Fade(0, kFadeSeconds).From(1));
}

Tween LevelUpEffect::Burst() {
    const QStringList sprites = Confetti().sprites << "Particle/sparkle"
                                                   << "Particle/coin";
    // Only the first run spawns pieces, as later ones find the list full.
    while (confetti_.size() < kConfettiCount) {
        const Image& piece = confetti_.emplace_back(Panel_Confetti.Spawn("ui/Particle"));
        piece.SetSprite(sprites[std::ssize(confetti_) % sprites.size()]);
    }

    RandomStream& chance = Random::Scenery();
    TweenSequence burst = Sequence();
    for (const Image& piece : confetti_) {
        // A fan from -27 to 207 degrees, which is the upper half and a little below it on both
        // sides.
        const float direction = chance.Range(-0.15f, 1.15f) * std::numbers::pi_v<float>;
        const Vec2 reach = Vec2{std::cos(direction), std::sin(direction)} * chance.Range(380.0f, 800.0f);
        const float turn = chance.Range(-540.0f, 540.0f);
        // Captured by value, because the tween calls this after Burst has returned.
        const auto fly = [piece, reach, turn](double time) {
            const auto share = static_cast<float>(time);
            // Fast at first: halfway through, a piece has covered 97 percent of its reach, while
            // the fall has taken only 105 of its 420.
            const float out = 1 - std::pow(1 - share, 5.0f);
            piece.SetOffset({reach.x * out, reach.y * out - kConfettiFall * share * share});
            piece.SetAngle(turn * share);
            // Grows at the start, holds full size, and shrinks over the last quarter: at a share
            // of 0.9 the scale is 0.4.
            piece.SetScale(std::min({1.0f, 2 * out, 4 * (1 - share)}));
        };
        burst.Join(piece.Count(0, 1, kSeconds * chance.Range(0.7f, 1.0f), fly).From(0).Eased(Ease::Linear));
    }
    return burst;
}

}  // namespace tollivar
