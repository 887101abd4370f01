/*
 * Poses an item from code without touching the place its layout gives it. Node::Of finds or makes
 * the item's node, and EditPose attaches it as a transform on first use. From then on applyTo adds
 * the pose to the item's matrix.
 */
#include "engine/items/Node.h"

#include <QMatrix4x4>

namespace tollivar {
namespace {

// Qt cannot invert a transform of scale 0, and would then map taps as if there were none.
float Invertible(float scale) {
    constexpr float kSmallest = 1e-3f;
    return std::abs(scale) < kSmallest ? kSmallest : scale;
}

}  // namespace

Node* Node::Of(QQuickItem& item, Scene& scene) {
    // A node that already exists keeps the scene it was made with, whatever scene is passed.
    Node* node = item.findChild<Node*>(QString(), Qt::FindDirectChildrenOnly);
    return node ? node : new Node(item, scene);
}

QPointF Node::Pivot() const {
    const QVariant pivot = item_.property("pivot");
    if (!pivot.isValid()) return item_.transformOriginPoint();
    return {pivot.toPointF().x() * item_.width(), pivot.toPointF().y() * item_.height()};
}

Node::Pose& Node::EditPose() {
    if (!std::exchange(isAttached_, true)) {
        appendToItem(&item_);
        // The pivot depends on the item's size, so a resize changes the matrix even when the pose
        // stays.
        connect(&item_, &QQuickItem::widthChanged, this, &Node::update);
        connect(&item_, &QQuickItem::heightChanged, this, &Node::update);
    }
    update();
    return pose_;
}

void Node::applyTo(QMatrix4x4* matrix) const {
    const QVector3D pivot(Pivot());
    const Vec2 scale = pose_.scale + pose_.scalePunch;
    // Points pass through these steps from the last to the first: pivot to the origin, scale,
    // turn, then back with the offset. The minus signs make y count upwards and angles
    // anticlockwise.
    matrix->translate(pivot + QVector3D(pose_.offset.x, -pose_.offset.y, 0));
    matrix->rotate(-(pose_.angle + pose_.anglePunch), 0, 0, 1);
    if (scale != Vec2{1, 1}) matrix->scale(Invertible(scale.x), Invertible(scale.y));
    matrix->translate(-pivot);
}

void Node::Listen(const char* signature, std::function<void()> call) {
    // Puts the SIGNAL macro's prefix before a name known only at run time.
    const QByteArray signal = QByteArray::number(QSIGNAL_CODE) + signature;
    connect(&item_, signal.constData(), new SignalRelay(this, std::move(call)), SLOT(Relay()));
}

}  // namespace tollivar
