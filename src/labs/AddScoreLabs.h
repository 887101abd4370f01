/*
 * Tries out two ways of counting a score on the same text. The smooth count starts with the scene;
 * the button stops it and runs the stepped one, which waits between its jumps as a coroutine.
 */
#pragma once

#include <cmath>

#include "engine/Routine.h"
#include "labs/Lab.h"

namespace tollivar {

// Two ways to count a score up: smoothly, and in a few jumps.
class AddScoreLabs : public Lab {
public:
    using Lab::Lab;

    void Start() override {
        OnClick("Button_Change", [this] {
            // Both ways write to Text_Score, so the smooth count has to stop before the jumps
            // begin.
            KillAllTweens();
            Change();
        });
        ChangeDotween();
    }

    void ChangeDotween() {
        constexpr float kSeconds = 10;
        // Rounds down, so a number appears only once it is reached: 7.9 still shows 7.
        const auto show = [this](double score) { Text_Score.SetNumber(std::llround(std::floor(score))); };
        mScoreSequence.Append(Text_Score.Count(mOldScore, newScore, kSeconds, show).Eased(Ease::Linear));
        mOldScore = newScore;
    }

    Routine Change() {
        constexpr float kSecondsApart = 0.1f;
        // Integer division drops the remainder. From 0 to 103 in 5 steps, delta is 20 and the loop
        // shows 20, 40, 60, 80 and 100.
        const int delta = (max - min) / change_speed;
        result = min;
        for (int step = 0; step < change_speed; ++step) {
            result += delta;
            Text_Score.SetNumber(result);
            co_await After(kSecondsApart);
        }
        // Makes up for the dropped remainder, so the count ends on max exactly: 103 in that
        // example.
        Text_Score.SetNumber(max);
    }

private:
    int min = Root().Get("min").toInt();
    int max = Root().Get("max").toInt();
    int result = 0;
    int change_speed = 5;
    float mOldScore = 0;
    float newScore = 50;
    TweenSequence mScoreSequence = Sequence();
    Text Text_Score = Find("Text_Score");
};

}  // namespace tollivar
