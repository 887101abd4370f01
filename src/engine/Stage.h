#pragma once

#include <QVariant>

#include "engine/Widget.h"

namespace tollivar {

// Canvas units in one world unit, at the camera's resting size.
inline constexpr float kWorldUnit = 256;

// Something on a Stage, placed by its pivot in world units from the stage's centre.
class Actor : public Widget {
public:
    Actor() = default;
    Actor(const Widget& widget);

    // Where the layout puts it.
    Vec2 Home() const;
    Vec2 Position() const { return Home() + Offset() * (1 / kWorldUnit); }
    void SetPosition(Vec2 position) const { SetOffset((position - Home()) * kWorldUnit); }
    // From and Relative count in world units too.
    Tween MoveTo(Vec2 position, float seconds) const;
};

// The world seen through an orthographic camera at its centre.
class Stage : public Widget {
public:
    static constexpr float kRestingCameraSize = 5;

    Stage() = default;
    Stage(const Widget& widget);

    // A smaller size zooms in.
    float CameraSize() const { return Get("cameraSize").toFloat(); }
    void SetCameraSize(float size) const { Set("cameraSize", size); }
    Tween Zoom(float size, float seconds) const { return Animate("cameraSize", size, seconds); }
    // The world point at the upper right corner of the view.
    Vec2 ViewCorner() const { return Size() * (CameraSize() / kRestingCameraSize / kWorldUnit / 2); }

    // The tap test: the actor whose Collider is under the held pointer with nothing over it, or an empty handle.
    Widget HeldActor() const;
};

}  // namespace tollivar
