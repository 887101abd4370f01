#pragma once

#include <QImage>
#include <QSGRenderNode>
#include <QTransform>

class QQuickWindow;

namespace tollivar {

// Shows an image on the software renderer. Qt's own node resamples every pixel of every frame, because the canvas is
// scaled; this one copies whole pixels, and resamples the image only as it takes a new turn or scale, and once more
// when it holds one.
class PixelNode : public QSGRenderNode {
public:
    PixelNode(QQuickWindow& window, QImage image) : window_(window), image_(std::move(image)) {}

    void setRect(const QRectF& area);
    QRectF rect() const override { return area_; }
    RenderingFlags flags() const override;
    void render(const RenderState* state) override;

private:
    bool IsAtItsOwnSize(const QTransform& toDevice) const;
    const QImage* Posed(const QTransform& toDevice, const QRegion& region);

    QQuickWindow& window_;
    QImage image_;
    QRectF area_;

    // The image as it was last turned and scaled, its copy in that pose once it is held, and where a copy's corner lies
    // from the image's own.
    QTransform lastPose_;
    QImage posed_;
    QPoint posedCorner_;
};

}  // namespace tollivar
