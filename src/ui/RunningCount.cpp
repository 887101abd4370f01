/*
 * Both ways of changing the number kill the running count first and write through Show, which
 * stores what the label displays, so an interrupted run goes on from where it stood.
 */
#include "ui/RunningCount.h"

namespace tollivar {

void RunningCount::Set(int value) {
    count_.Kill();
    Show(value);
}

Tween RunningCount::RunTo(int value, float seconds, Ease ease) {
    constexpr float kPunch = 0.35f;
    count_.Kill();
    count_ = label_.Count(shown_, value, seconds, [this](double running) { Show(static_cast<int>(running)); });
    return label_.Canvas().Sequence().Append(count_.Eased(ease)).Append(label_.PunchScale(kPunch));
}

void RunningCount::Show(int value) {
    shown_ = value;
    label_.SetNumber(value);
}

}  // namespace tollivar
