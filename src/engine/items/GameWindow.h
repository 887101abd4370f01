#pragma once

#include <QMarginsF>
#include <QQuickWindow>

namespace tollivar {

// Fits the canvas into the window: always the same width, more height on a taller window, bars on a wider one.
class GameWindow : public QQuickWindow {
    Q_OBJECT

public:
    explicit GameWindow(QSize size, QSizeF smallestCanvas);

    QQuickItem* Canvas() const { return canvas_; }
    // Device pixels per canvas unit.
    double PixelScale() const;

    // What a cut-out or a system bar takes from the canvas, in canvas units.
    QMarginsF Insets() const { return insets_; }
    void SetInsets(QMarginsF insets);

    // The picture of the canvas, without the bars.
    QImage Capture();

    // Sees every event first and delivers it, or not, by calling its second argument.
    std::function<void(QEvent&, const std::function<void()>&)> eventGate;

Q_SIGNALS:
    void canvasChanged();

protected:
    bool event(QEvent* event) override;

private:
    void FitCanvas();

    QQuickItem* canvas_;
    QSizeF smallestCanvas_;
    QMarginsF insets_;
};

}  // namespace tollivar
