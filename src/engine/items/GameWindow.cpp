/*
 * Scales one canvas item to the window and lets an optional gate decide on each window event. A
 * resize runs FitCanvas, which sets the canvas's scale, size and place. It then emits
 * canvasChanged, and painted items redraw at the new PixelScale.
 */
#include "engine/items/GameWindow.h"

#include <QQuickItem>

namespace tollivar {

GameWindow::GameWindow(QSize size, QSizeF smallestCanvas)
    : canvas_(new QQuickItem(contentItem())), smallestCanvas_(smallestCanvas) {
    setColor(Qt::black);
    canvas_->setTransformOrigin(QQuickItem::TopLeft);
    connect(this, &QWindow::widthChanged, this, &GameWindow::FitCanvas);
    connect(this, &QWindow::heightChanged, this, &GameWindow::FitCanvas);
    resize(size);
    FitCanvas();
}

double GameWindow::PixelScale() const {
    return canvas_->scale() * effectiveDevicePixelRatio();
}

void GameWindow::SetInsets(QMarginsF insets) {
    insets_ = insets;
    Q_EMIT canvasChanged();
}

QImage GameWindow::Capture() {
    const QRectF shown = canvas_->mapRectToScene(canvas_->boundingRect());
    QImage frame = grabWindow();
    // The grab may be in device pixels while the canvas is placed in window units, so the ratio is
    // measured from the grab itself.
    const double ratio = static_cast<double>(frame.width()) / width();
    frame.setDevicePixelRatio(1);
    return frame.copy(QRectF(shown.topLeft() * ratio, shown.size() * ratio).toRect())
        .convertToFormat(QImage::Format_RGB888);
}

bool GameWindow::event(QEvent* event) {
    if (!eventGate) return QQuickWindow::event(event);
    // Stays true when the gate withholds the event, so Qt takes it as handled.
    bool handled = true;
    eventGate(*event, [&] { handled = QQuickWindow::event(event); });
    return handled;
}

void GameWindow::FitCanvas() {
    if (size().isEmpty()) return;
    // A whole number of pixels wide, or a sliver of the scene would show beside whatever covers it.
    const double widest = std::floor(height() * smallestCanvas_.width() / smallestCanvas_.height());
    // With a smallest canvas of 900 by 1600, a 450 by 1000 window gives scale 0.5 and a canvas
    // 2000 high; a 1000 by 800 window also gives 0.5, with bars of 275.
    const double shownWidth = std::clamp<double>(widest, 1, width());
    const double scale = shownWidth / smallestCanvas_.width();
    contentItem()->setSize(size());
    canvas_->setScale(scale);
    canvas_->setSize({smallestCanvas_.width(), height() / scale});
    canvas_->setX(std::floor((width() - shownWidth) / 2));
    canvas_->setClip(shownWidth < width());
    Q_EMIT canvasChanged();
}

}  // namespace tollivar
