#pragma once

#include <QQuickItem>

#include "engine/Vec2.h"

namespace tollivar {

class Scene;

// What the engine keeps for an item that code has taken hold of: its scene, and its pose on top of the place that the
// layout gives it. It turns and scales about the item's `pivot` (shares of its size) or else its transform origin.
class Node : public QQuickTransform {
    Q_OBJECT

public:
    struct Pose {
        Vec2 offset;
        Vec2 scale{1, 1};
        float angle = 0;
        // Punches ride on top, so that they always come to rest where the widget belongs.
        Vec2 scalePunch;
        float anglePunch = 0;
    };

    static Node* Of(QQuickItem& item, Scene& scene);

    QQuickItem& Item() const { return item_; }
    Scene& OwningScene() const { return scene_; }
    QPointF Pivot() const;

    const Pose& CurrentPose() const { return pose_; }
    Pose& EditPose();

    void applyTo(QMatrix4x4* matrix) const override;

    // Calls back whenever the item emits a signal that it declares in QML, such as "edited()".
    void Listen(const char* signature, std::function<void()> call);

private:
    Node(QQuickItem& item, Scene& scene) : QQuickTransform(&item), item_(item), scene_(scene) {}

    QQuickItem& item_;
    Scene& scene_;
    Pose pose_;
    bool isAttached_ = false;
};

// Turns a signal known only by name into a call.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* parent, std::function<void()> call) : QObject(parent), call_(std::move(call)) {}

    Q_SLOT void Relay() { call_(); }

private:
    std::function<void()> call_;
};

}  // namespace tollivar
