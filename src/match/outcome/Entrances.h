#pragma once

#include "ui/Motions.h"

// The small entrances that the result and card panels are made of. Each hides its widget at once, so that it can wait
// for its turn in a sequence.
namespace tollivar {

inline constexpr Vec2 kFromBelow{0, -100};
inline constexpr Vec2 kFromFarRight{800, 0};
inline constexpr float kSnapSeconds = 0.15f;
inline constexpr float kGlideSeconds = 0.5f;

// Fades in while it moves from the offset to its place.
inline Tween FadeInFrom(const Widget& widget, Vec2 offset, float fadeSeconds, float moveSeconds) {
    return widget.Sequence()
        .Append(widget.Fade(1, fadeSeconds).From(0))
        .Join(widget.Move({}, moveSeconds).From(offset));
}

// The same at the pace of a popup.
inline Tween GlideIn(const Widget& widget, Vec2 offset) {
    return FadeInFrom(widget, offset, kQuickSeconds, kGlideSeconds);
}

// A pop-in, usually a quicker one.
inline Tween SnapIn(const Widget& widget, float seconds = kSnapSeconds) {
    widget.Show();
    widget.KillTweens();
    return widget.Sequence()
        .Append(widget.Fade(1, seconds).From(0))
        .Join(widget.ScaleTo(1, seconds).From(0).Eased(Ease::OutBounce));
}

}  // namespace tollivar
