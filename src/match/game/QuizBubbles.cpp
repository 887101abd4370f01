/*
 * Places three bubbles at random spots, keeps them bobbing, and from time to time moves two of
 * them. PlaceAll() sets all three and starts the timer; Update() advances it and calls
 * Reshuffle(), which shrinks two bubbles in turn before SetQuizBubble() places them anew.
 */
#include "match/game/QuizBubbles.h"

#include "engine/Random.h"

namespace tollivar {
namespace {

using Range = QuizBubbles::Range;

// Where the tip of a bubble's tail may lie, in world units.
struct Area {
    Range xWithTailLeft;
    Range xWithTailRight;
    Range y;
};

constexpr float kBubbleScale = 0.4f;
constexpr float kBobHeight = 0.1f;
constexpr float IdleSpeed = 2;  // seconds for half a bob

float Draw(Range range) {
    return Random::Range(range.from, range.to);
}

Tween Shrink(const Actor& bubble) {
    return bubble.ScaleTo(0, 0.45f).Eased(Ease::InExpo);
}

}  // namespace

void QuizBubbles::PlaceAll(Range untilReshuffle) {
    for (int index = 0; index < std::ssize(bubbles_); ++index) SetQuizBubble(index);
    RestartTimer(untilReshuffle);
}

void QuizBubbles::SetQuizBubble(int index) const {
    // Built on each call because the first two areas depend on the stage's borders, known only at
    // run time.
    const std::array<Area, 3> areas{{
        {{0.03f, rightBorder - 1.25f}, {1.15f, rightBorder - 0.2f}, {-1.85f, 0}},
        {{leftBorder + 0.26f, -1.45f}, {leftBorder + 1.26f, -0.45f}, {-1.85f, 0}},
        {{-2.34f, 1.36f}, {-1.27f, 2.4f}, {-4.25f, -3.33f}},
    }};
    const Area& area = areas.at(index);
    const Actor& bubble = bubbles_.at(index);

    // The old bob must stop first: its moves are relative, so two loops on one bubble would add
    // up.
    bubble.KillTweens();
    const bool isTailLeft = Random::Range(0, 2) == 1;
    bubble.Set("isTailLeft", isTailLeft);
    bubble.SetPosition({Draw(isTailLeft ? area.xWithTailLeft : area.xWithTailRight), Draw(area.y)});
    bubble.ScaleTo(kBubbleScale, 0.5f).From(0).Delay(Draw({1, 2.5f})).Eased(Ease::OutExpo);
    Bob(bubble);
}

// The rise and the fall cancel out, so the bubble keeps its place. The loop restarts itself until
// KillTweens() ends it.
void QuizBubbles::Bob(const Actor& bubble) const {
    const auto drift = [bubble](float height) {
        return bubble.MoveTo({0, height}, IdleSpeed).Relative().Eased(Ease::Linear);
    };
    drift(kBobHeight).Delay(Random::Scenery().Range(0.0f, 2.0f)).Then([=, this] {
        drift(-kBobHeight).Then([=, this] { Bob(bubble); });
    });
}

void QuizBubbles::ShrinkAll() const {
    for (const Actor& bubble : bubbles_) {
        bubble.KillTweens();
        Shrink(bubble);
    }
}

void QuizBubbles::Update(float seconds) {
    if (Counter_Time >= NextQuizBubble_Time) {
        Reshuffle();
        RestartTimer(kAfterReshuffle);
    }
    Counter_Time += seconds;
}

// A round takes 2.4 to 3.4 seconds, two shrinks of 0.45 and a wait of 1.5 to 2.5, so it is over
// before the next one, at least 6.5 seconds away.
void QuizBubbles::Reshuffle() const {
    const int first = Random::Range(0, static_cast<int>(bubbles_.size()));
    Shrink(bubbles_.at(first)).Then([this, first] {
        const int other = Random::Range(0, 2);
        // Gives a different bubble without drawing again: with first at 1, an other of 0 stays 0
        // and an other of 1 becomes 2.
        const int second = other < first ? other : other + 1;
        Shrink(bubbles_.at(second)).Delay(Draw({1.5f, 2.5f})).Then([this, first, second] {
            SetQuizBubble(std::min(first, second));
            SetQuizBubble(std::max(first, second));
        });
    });
}

void QuizBubbles::RestartTimer(Range untilReshuffle) {
    Counter_Time = 0;
    NextQuizBubble_Time = Draw(untilReshuffle);
}

}  // namespace tollivar
