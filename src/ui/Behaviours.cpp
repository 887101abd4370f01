/*
 * Carries out the small behaviours that scenes attach to widgets: a drifting backdrop, button
 * content that changes while held, and panels placed by a share of the canvas height. The edge
 * setters write the anchor margins by property name, and the panel helper goes through them.
 */
#include "ui/Behaviours.h"

namespace tollivar {
namespace {

// Hides before it shows, so a widget that is in both lists ends up visible.
void Swap(const std::vector<Widget>& hidden, const std::vector<Widget>& shown) {
    for (const Widget& widget : hidden) widget.Hide();
    for (const Widget& widget : shown) widget.Show();
}

}  // namespace

Tween BackgroundMove(const Actor& backdrop) {
    constexpr Vec2 kEnd{-1.175f, 0.409f};
    constexpr float kSeconds = 15;
    return backdrop.MoveTo(kEnd, kSeconds).Eased(Ease::Linear).Loops(kForever);
}

void ButtonContentSwitch::Click() const {
    Swap(GoListUp, GoListDown);
}

void ButtonContentSwitch::Released() const {
    Swap(GoListDown, GoListUp);
}

// The handlers keep copies of the lists, so this object need not outlive the button.
void ButtonContentSwitch::AttachTo(const Button& button) const {
    button.OnPress([lists = *this] { lists.Click(); });
    button.OnRelease([lists = *this] { lists.Released(); });
}

// The top wins if both flags are set, and with neither the panel stays as it is. A proportion of
// 0.1 on a canvas 1920 high gives an inset of 192. The height is read once, so call this again
// after a resize.
void ContentLocationFixedHelper::ApplyTo(const Widget& panel) const {
    const float inset = panel.Canvas().Size().y * Proportion;
    if (IsTop) {
        RectTransformExtensions::SetTop(panel, inset);
    } else if (IsBottom) {
        RectTransformExtensions::SetBottom(panel, inset);
    }
}

void RectTransformExtensions::SetTop(const Widget& widget, float inset) {
    widget.Set("anchors.topMargin", inset);
}

void RectTransformExtensions::SetBottom(const Widget& widget, float inset) {
    widget.Set("anchors.bottomMargin", inset);
}

void RectTransformExtensions::SetLeft(const Widget& widget, float inset) {
    widget.Set("anchors.leftMargin", inset);
}

void RectTransformExtensions::SetRight(const Widget& widget, float inset) {
    widget.Set("anchors.rightMargin", inset);
}

}  // namespace tollivar
