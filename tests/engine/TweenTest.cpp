/*
 * Steps a Timeline by hand and checks what its tweens, sequences and routines leave in the
 * fixture's value or in captured variables. Time moves only inside Run and Advance, so a test can
 * change the state at an exact moment between them. The last test is apart from this and checks
 * how rich text becomes HTML.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Routine.h"
#include "engine/Widgets.h"
#include "support/Printers.h"

namespace tollivar {
namespace {

class Tweens : public testing::Test {
protected:
    Tween To(double end, float seconds) {
        return timeline.Start({.get = [this] { return TweenChannel::Value{value}; },
                               .set = [this](TweenChannel::Value now) { value = now.x; },
                               .target = &value},
                              {end}, seconds);
    }
    void Run(float seconds) {
        for (auto frames = std::lround(seconds * 60); frames > 0; --frames) timeline.Advance(1.0f / 60);
    }

    // Declared before the timeline and so destroyed after it, since the tweens' lambdas write
    // here.
    double value = 0;
    Timeline timeline;
};

TEST_F(Tweens, EveryEaseEndsExactlyOnItsValue) {
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease) {
        // A float would turn 123456789 into 123456792, so the end must keep double precision.
        // From(1) takes each pass away from the goal that the one before reached.
        const Tween tween = To(123456789, 0.35f).From(1).Eased(static_cast<Ease>(ease));
        Run(0.35f);
        EXPECT_TRUE(tween.IsComplete()) << ease;
        EXPECT_EQ(value, 123456789) << ease;
    }
}

TEST_F(Tweens, ARelativeMoveStartsFromWhereItsDelayEnds) {
    To(10, 1).Relative().Delay(1).Eased(Ease::Linear);
    Run(0.5f);
    value = 100;
    Run(1);
    // At 1.5 s half of the move is done: 100 + 10 / 2. A start read before the delay would give 5.
    EXPECT_NEAR(value, 105, 1e-3);
}

TEST_F(Tweens, ALoopingSequenceRunsItsStepsInOrderEachTime) {
    std::string order;
    timeline.Sequence()
        .Append(To(1, 0.5f).Then([&] { order += 'a'; }))
        .Join(timeline.Timer(1).Then([&] { order += 'b'; }))
        .Wait(0.5f)
        .Call([&] { order += 'c'; })
        .Loops(2)
        .Then([&] { order += '.'; });
    // One round lasts 1.5 s, the longer joined step plus the wait, so c is still to come.
    Run(1.45f);
    EXPECT_EQ(order, "ab");
    timeline.Advance(10);  // one long frame skips nothing
    EXPECT_EQ(order, "abcabc.");
}

TEST_F(Tweens, AYoyoComesBackAndARewoundTweenPlaysAgain) {
    const Tween tween = To(8, 1).Eased(Ease::Linear).Loops(2, Loop::Yoyo);
    Run(1.75f);
    // Three quarters of the way back: 8 * 0.25 = 2.
    EXPECT_NEAR(value, 2, 1e-3);
    Run(1);
    tween.Rewind();
    Run(1);
    // A rewound tween rests at its start until Play, however much time passes.
    EXPECT_EQ(value, 0);
    tween.Play();
    Run(0.5f);
    EXPECT_NEAR(value, 4, 1e-3);
}

TEST_F(Tweens, KillingATargetStopsItsStepButNotTheSequence) {
    bool stepDone = false;
    const Tween all = timeline.Sequence().Append(To(1, 1).Then([&] { stepDone = true; }));
    timeline.KillOf(&value);
    Run(1);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(stepDone);
    EXPECT_TRUE(all.IsComplete());
}

// The coroutine frame holds its own copy of count, so the use count tells whether that frame still
// exists.
Routine CountTwice(Timeline* timeline, std::shared_ptr<int> count) {
    co_await timeline->Timer(1);
    ++*count;
    co_await timeline->Timer(1);
    ++*count;
}

TEST_F(Tweens, ARoutineIsFreedWithTheTweenItWaitsFor) {
    const auto count = std::make_shared<int>();
    CountTwice(&timeline, count);
    Run(1.5f);
    timeline.KillAll();
    Run(1);
    EXPECT_EQ(*count, 1);
    EXPECT_EQ(count.use_count(), 1);
}

TEST(RichText, TakesOnlyItsFourTags) {
    EXPECT_EQ(RichTextToHtml("<b>甲</b><img src=x><color=#FF0000>乙</color>"),
              QString(R"(<b>甲</b>&lt;img src=x&gt;<span style="color:#FF0000">乙</span>)"));
    EXPECT_EQ(RichTextToHtml("<i>甲乙</i>丙", 1), QString("<i>甲</i>"));
}

}  // namespace
}  // namespace tollivar
