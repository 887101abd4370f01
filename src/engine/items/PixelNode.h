#pragma once

#include <QImage>
#include <QSGRenderNode>
#include <QTransform>

class QQuickWindow;

namespace tollivar {

// Shows an image on the software renderer. Qt's own node resamples every pixel of every frame, because the canvas is
// scaled; this one copies whole pixels unless the image is turning or growing at that moment.
class PixelNode : public QSGRenderNode {
public:
    PixelNode(QQuickWindow& window, QImage image) : window_(window), image_(std::move(image)) {}

    void setRect(const QRectF& area);
    QRectF rect() const override { return area_; }
    RenderingFlags flags() const override;
    void render(const RenderState* state) override;

private:
    bool IsAtItsOwnSize(const QTransform& toDevice) const;
    bool Pose(const QTransform& toDevice);

    QQuickWindow& window_;
    QImage image_;
    QRectF area_;

    // The image as it was turned and scaled twice running, and where its corner then lay from the image's own.
    QTransform lastPose_;
    QImage posed_;
    QPointF posedCorner_;
};

}  // namespace tollivar
