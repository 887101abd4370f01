#pragma once

#include <array>

#include "engine/Stage.h"
#include "engine/View.h"

namespace tollivar {

// The three question marks that float over the crowd. All lead to the day's question.
class QuizBubbles : public View {
public:
    struct Range {
        float from;
        float to;
    };
    // Seconds until the next reshuffle.
    static constexpr Range kAfterEntry{4.5f, 6.5f};
    static constexpr Range kAfterDay{3.5f, 5.5f};
    static constexpr Range kAfterReshuffle{6.5f, 8.5f};

    using View::View;

    void PlaceAll(Range untilReshuffle);
    void SetQuizBubble(int index) const;
    void ShrinkAll() const;
    bool IsHeld() const { return static_cast<bool>(stage_.HeldActor()); }
    // For unlocked frames only.
    void Update(float seconds);

private:
    void Bob(const Actor& bubble) const;
    void Reshuffle() const;
    void RestartTimer(Range untilReshuffle);
    // The right edge of the visible stage; the left one mirrors it.
    float GetBorder() const { return stage_.ViewCorner().x; }

    float Counter_Time = 0;
    float NextQuizBubble_Time = 0;
    Stage stage_ = Root();
    float rightBorder = GetBorder();
    float leftBorder = -rightBorder;
    std::array<Actor, 3> bubbles_ = FindAll<Actor, 3>("Sprite_QuizIcon%1");
};

}  // namespace tollivar
