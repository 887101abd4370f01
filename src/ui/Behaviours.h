#pragma once

#include <vector>

#include "engine/Stage.h"
#include "engine/Widgets.h"

// Small behaviours that a scene can attach to a widget.
namespace tollivar {

// Drifts a stage backdrop to one side, over and over.
Tween BackgroundMove(const Actor& backdrop);

// Swaps a button's content while it is held.
struct ButtonContentSwitch {
    std::vector<Widget> GoListUp;
    std::vector<Widget> GoListDown;

    void Click() const;
    void Released() const;
    void AttachTo(const Button& button) const;
};

// Keeps an anchored panel a fixed share of the screen's height from the top edge, or else from the bottom one.
struct ContentLocationFixedHelper {
    float Proportion = 0;
    bool IsTop = false;
    bool IsBottom = false;

    void ApplyTo(const Widget& panel) const;
};

// The distance of an anchored widget's edges from their anchors.
namespace RectTransformExtensions {
void SetTop(const Widget& widget, float inset);
void SetBottom(const Widget& widget, float inset);
void SetLeft(const Widget& widget, float inset);
void SetRight(const Widget& widget, float inset);
}  // namespace RectTransformExtensions

}  // namespace tollivar
