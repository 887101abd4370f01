#pragma once

#include <QPointer>
#include <QString>
#include <stdexcept>
#include <vector>

#include "engine/Tween.h"
#include "engine/Vec2.h"

class QQuickItem;
class QVariant;

namespace tollivar {

class Node;
class Scene;

// A scene does not hold what its code expects. It stops the scene's load.
class SceneError : public std::runtime_error {
public:
    explicit SceneError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// A handle to an item of a scene; copies refer to the same item. Once the item has gone, every call does nothing.
//
// Lengths are canvas units, y counts upwards and angles anticlockwise. The layout gives a widget its place; offset,
// scale and angle come on top of that, so (0, 0) is always "back where it belongs".
class Widget {
public:
    Widget() = default;
    Widget(QQuickItem& item, Scene& scene);

    explicit operator bool() const { return !node_.isNull(); }
    bool operator==(const Widget& other) const { return node_ == other.node_; }

    QString Name() const;
    // The nearest item of that name below this one; "A/B" is the B below A. Throws SceneError when there is none.
    Widget Find(const QString& path) const;
    bool Has(const QString& path) const;
    // The named items directly below, in drawing order.
    std::vector<Widget> Children() const;
    // The root of the widget's scene.
    Widget Canvas() const;

    // Makes a child from a template: a QML file's path below src/, without the ending.
    Widget Spawn(const QString& qml, const QString& name = {}) const;
    // Also ends the tweens, sequences and timed calls of the widget and of all it holds.
    void Destroy() const;
    void BringToFront() const;
    void SetSiblingIndex(int index) const;

    void Show() const { SetShown(true); }
    void Hide() const { SetShown(false); }
    void SetShown(bool shown) const;
    // True when it and all that it lies in are shown.
    bool IsShown() const;
    // While false, taps pass through the widget and all it holds. Its look does not change.
    void SetTakesInput(bool takes) const;

    float Alpha() const;
    void SetAlpha(float alpha) const;
    Vec2 Offset() const;
    void SetOffset(Vec2 offset) const;
    Vec2 Scale() const;
    void SetScale(Vec2 scale) const;
    void SetScale(float scale) const { SetScale({scale, scale}); }
    float Angle() const;
    void SetAngle(float degrees) const;
    Vec2 Size() const;
    void SetSize(Vec2 size) const;
    // Where its centre is seen, from the centre of the canvas.
    Vec2 CanvasPosition() const;

    // A property that the widget's QML declares, for looks that the layout derives from a state.
    QVariant Get(const char* property) const;
    void Set(const char* property, const QVariant& value) const;

    Tween Fade(float alpha, float seconds) const;
    Tween Move(Vec2 offset, float seconds) const;
    Tween MoveX(float offset, float seconds) const;
    Tween MoveY(float offset, float seconds) const;
    Tween ScaleTo(Vec2 scale, float seconds) const;
    Tween ScaleTo(float scale, float seconds) const { return ScaleTo({scale, scale}, seconds); }
    Tween ScaleY(float scale, float seconds) const;
    Tween Rotate(float degrees, float seconds) const;
    Tween Resize(Vec2 size, float seconds) const;
    Tween PunchScale(float amount, float seconds = 0.5f, int vibrations = 1, float elasticity = 1) const;
    Tween PunchAngle(float degrees, float seconds, int vibrations = 10, float elasticity = 1) const;
    // A number property of the widget's QML.
    Tween Animate(const char* property, float to, float seconds) const;
    // A plain number with a setter, as one of this widget's tweens. The last value is exactly `to`.
    Tween Count(double from, double to, float seconds, std::function<void(double)> set) const;
    TweenSequence Sequence() const;
    // Stops this widget's tweens where they are, also those inside sequences.
    void KillTweens() const;

    // For the engine and its tools; null once the item has gone.
    QQuickItem* Item() const;

protected:
    Node* GetNode() const;
    Tween Start(TweenChannel channel, TweenChannel::Value to, float seconds) const;
    // Throws SceneError unless the item has the property that this kind of handle works with.
    void Require(const char* property, const char* kind) const;
    void Listen(const char* signal, std::function<void()> call) const;

private:
    QPointer<QObject> node_;
};

}  // namespace tollivar
