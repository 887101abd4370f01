#pragma once

#include "engine/Widgets.h"

namespace tollivar {

// A label with a whole number that runs to each new value. A later count takes over from an earlier one, so the label
// always ends on the value given last.
class RunningCount {
public:
    RunningCount(const Widget& label) : label_(label) {}
    RunningCount(const RunningCount&) = delete;
    RunningCount& operator=(const RunningCount&) = delete;

    void Set(int value);
    // Counts from the number shown and ends with a punch. The result completes after the punch, even when another
    // count has taken over.
    Tween RunTo(int value, float seconds, Ease ease = Ease::OutExpo);

    const Text& Label() const { return label_; }

private:
    void Show(int value);

    Text label_;
    Tween count_;
    int shown_ = 0;
};

}  // namespace tollivar
