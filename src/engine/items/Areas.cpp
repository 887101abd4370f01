/*
 * Decides which item a tap belongs to, and fits a frame inside the window's insets. A TapArea
 * takes a press while interactable; on release it searches the item tree with InputItemAt and
 * emits a click only if it is still the item found there. SettleLayout brings positioners and
 * texts up to date ahead of the next frame.
 */
#include "engine/items/Areas.h"

#include <algorithm>

#include "engine/items/GameWindow.h"

namespace tollivar {

TapArea::TapArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool TapArea::contains(const QPointF& point) const {
    return QQuickItem::contains(point) && IsOnShow(*this);
}

void TapArea::mousePressEvent(QMouseEvent* /*event*/) {
    SetPressed(interactable_);
}

void TapArea::mouseMoveEvent(QMouseEvent* /*event*/) {
    if (pressed_) Q_EMIT dragged();
}

void TapArea::mouseReleaseEvent(QMouseEvent* event) {
    // A dialog may have opened over it while the finger was down.
    const bool isClick =
        pressed_ && interactable_ && InputItemAt(*window()->contentItem(), event->scenePosition()) == this;
    // isClick is worked out before this, which clears pressed_. Listeners get pressedChanged ahead
    // of clicked.
    SetPressed(false);
    if (isClick) Q_EMIT clicked();
}

void TapArea::SetPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed) Q_EMIT pressedChanged();
}

void SafeFrame::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    const auto* game = change == ItemSceneChange ? qobject_cast<GameWindow*>(data.window) : nullptr;
    if (!game) return;
    // The item can enter the same window again and must not be connected twice.
    connect(game, &GameWindow::canvasChanged, this, &SafeFrame::Fit, Qt::UniqueConnection);
    Fit();
}

void SafeFrame::Fit() {
    const auto* game = qobject_cast<GameWindow*>(window());
    if (!game) return;
    const QRectF safe = game->Canvas()->boundingRect().marginsRemoved(game->Insets());
    setPosition(safe.topLeft());
    setSize(safe.size());
}

bool IsOnShow(const QQuickItem& item) {
    constexpr double kSmallestAreaScale = 1e-3;  // of a canvas unit's area, in window pixels
    if (!item.isVisible()) return false;
    bool mapped = false;
    // The determinant is the factor by which area grows: an overall scale of 0.02 both ways gives
    // 0.0004, which is not on show. A mirrored item has a negative one, hence the abs.
    return std::abs(item.itemTransform(nullptr, &mapped).determinant()) > kSmallestAreaScale;
}

QQuickItem* InputItemAt(QQuickItem& root, QPointF position) {
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    const auto isInside = [&] { return root.contains(root.mapFromScene(position)); };
    if (root.clip() && !isInside()) return nullptr;

    QList<QQuickItem*> children = root.childItems();
    // Equal z keeps the sibling order, so the walk from the back meets the topmost child first.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = InputItemAt(**child, position)) return found;
    }
    const bool takesPresses =
        qobject_cast<TapArea*>(&root) || root.inherits("QQuickTextInput") || root.inherits("QQuickFlickable");
    return takesPresses && isInside() ? &root : nullptr;
}

void SettleLayout(QQuickItem& root) {
    if (!root.isVisible()) return;
    const bool isPositioner = root.inherits("QQuickBasePositioner");
    // Polished here to place the children, and again below, since settling them may have changed
    // the sizes it works from.
    if (isPositioner) root.ensurePolished();
    for (QQuickItem* child : root.childItems()) SettleLayout(*child);
    if (isPositioner || root.inherits("QQuickText")) root.ensurePolished();
}

}  // namespace tollivar
