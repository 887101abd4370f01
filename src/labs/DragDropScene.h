/*
 * Lets a picture be dragged with a slight lag and glide on after release. The press stores the
 * distance between picture and pointer, and both later handlers add it to the pointer's place to
 * find where the picture should go.
 */
#pragma once

#include "engine/Game.h"
#include "labs/Lab.h"

namespace tollivar {

// An object that trails the pointer and glides to a stop. Its place is the centre of the canvas.
class DragDropScene : public Lab {
public:
    using Lab::Lab;

    void Start() override {
        Image_Drag.OnPress([this] { OnPointerDown(); });
        Image_Drag.OnDrag([this] { OnDrag(); });
        Image_Drag.OnRelease([this] { OnPointerUp(); });
    }

    void OnPointerDown() {
        // Keeps the picture from jumping its centre to the pointer. With the picture at (100, 50)
        // and the pointer at (90, 40) the grip is (10, 10), so a pointer at (190, 40) sends the
        // picture to (200, 50).
        const Vec2 grip = Image_Drag.Offset() - Game::PointerPosition();
        xValue = grip.x;
        yValue = grip.y;
    }

    void OnDrag() const {
        Print(QString("(%1, %2, 0)").arg(Target().x).arg(Target().y));
        // Each drag event starts a new move, so the previous one is ended first; otherwise several
        // would pull at the picture together.
        Image_Drag.KillTweens();
        Image_Drag.Move(Target(), kTrailSeconds).Eased(Ease::Linear);
    }

    // The target is taken once, at release, so later pointer movement does not bend the glide.
    void OnPointerUp() const { Image_Drag.Move(Target(), kGlideSeconds).Eased(Ease::OutExpo); }

private:
    static constexpr float kTrailSeconds = 0.05f;
    static constexpr float kGlideSeconds = 2.2f;

    Vec2 Target() const { return Game::PointerPosition() + Vec2{xValue, yValue}; }

    float xValue = 0;
    float yValue = 0;
    Button Image_Drag = Find("Image_Drag");
};

}  // namespace tollivar
