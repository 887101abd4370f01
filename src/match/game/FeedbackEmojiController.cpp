/*
 * Lets emojis rise over the crowd after an answer. Each type that the answer yields gets its own
 * actor at a random spot, which stays hidden for a moment, plays its animation and then destroys
 * itself. Nothing keeps hold of the actors, so the callbacks carry their own copies.
 */
#include "match/game/FeedbackEmojiController.h"

#include "engine/Random.h"
#include "engine/Widgets.h"

namespace tollivar {
namespace {

// By FeedbackEmojiType.
constexpr std::array kSprites{"",
                              "Feedback/supporter_positive",
                              "Feedback/supporter_negative",
                              "Feedback/funds_positive",
                              "Feedback/funds_negative",
                              "Feedback/voterate_positive",
                              "Feedback/voterate_negative"};

constexpr Vec2 kLowerLeft{-2.35f, -4.5f};
constexpr Vec2 kUpperRight{2.35f, 0.08f};

void AnimInit(const Actor& emoji) {
    emoji.Show();
    // After the random wait the emoji fades in for 0.5 s, then rises for 1.5 s. The fade-out
    // starts 0.5 s into the rise and takes 1 s, so both end together, 2 s after the wait.
    emoji.Sequence()
        .Wait(Random::Scenery().Range(0.5f, 1.5f))
        .Append(emoji.Fade(1, 0.5f))
        .Join(emoji.PunchScale(0.1f, 0.5f))
        .Append(emoji.MoveTo(emoji.Position() + Vec2{0, 1}, 1.5f))
        .Join(emoji.Fade(0, 1).Delay(0.5f))
        .Then([emoji] { emoji.Destroy(); });
}

}  // namespace

void FeedbackEmojiController(const Actor& emoji, FeedbackEmojiType EmojiType) {
    // With alpha at 0, the Show in AnimInit reveals nothing until the fade-in begins.
    emoji.SetAlpha(0);
    emoji.Hide();
    // The type is the index into the sprites, so the table must keep the enum's order; at() throws
    // for a type beyond its end.
    Image(emoji).SetSprite(kSprites.at(static_cast<std::size_t>(EmojiType)));
    emoji.Sequence().Wait(0.1f).Then([emoji] { AnimInit(emoji); });
}

void SetFeedbackEmoji(const Stage& stage, const Answer& answer) {
    RandomStream& chance = Random::Scenery();
    // An answer that yields no types spawns nothing.
    for (const FeedbackEmojiType type : FeedbackEmojisOf(answer)) {
        const Actor emoji = stage.Spawn("ui/Actor", "FeedbackEmoji");
        emoji.SetPosition({chance.Range(kLowerLeft.x, kUpperRight.x), chance.Range(kLowerLeft.y, kUpperRight.y)});
        FeedbackEmojiController(emoji, type);
    }
}

}  // namespace tollivar
