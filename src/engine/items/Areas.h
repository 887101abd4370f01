#pragma once

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>

namespace tollivar {

// Takes the taps that fall on it. One that is not interactable still keeps them from what lies below.
class TapArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool interactable MEMBER interactable_ NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    // Keeps the wheel from what lies below, too.
    Q_PROPERTY(bool modal MEMBER modal_ NOTIFY modalChanged)

public:
    explicit TapArea(QQuickItem* parent = nullptr);

    bool IsInteractable() const { return interactable_; }
    bool IsPressed() const { return pressed_; }
    bool contains(const QPointF& point) const override;

Q_SIGNALS:
    void clicked();
    void dragged();
    void interactableChanged();
    void pressedChanged();
    void modalChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { SetPressed(false); }
    void wheelEvent(QWheelEvent* event) override { event->setAccepted(modal_); }

private:
    void SetPressed(bool pressed);

    bool interactable_ = true;
    bool pressed_ = false;
    bool modal_ = false;
};

// The part of a stage actor that the stage's tap test finds.
class Collider : public tollivar::TapArea {
    Q_OBJECT
    QML_ELEMENT

public:
    using TapArea::TapArea;
};

// Fills its parent, a full-screen item, less what a cut-out or a system bar takes.
class SafeFrame : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void Fit();
};

// False for what is hidden or scaled down to nothing.
bool IsOnShow(const QQuickItem& item);

// The topmost item below the root that would get a press at this window position.
QQuickItem* InputItemAt(QQuickItem& root, QPointF position);

// Runs the layouts that Qt would otherwise leave until the next drawn frame.
void SettleLayout(QQuickItem& root);

}  // namespace tollivar
