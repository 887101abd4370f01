#include "engine/items/PixelNode.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

namespace tollivar {
namespace {

// QPainter copies quickest through a plain rectangle.
void Copy(QPainter& painter, const QRegion& region, const QImage& image, QPointF corner) {
    for (const QRect& part : region) {
        painter.setClipRect(part);
        painter.drawImage(corner.toPoint(), image);
    }
}

// In bands, because Qt hands anything taller to other threads, and waking them costs more than they save.
void Resample(QPainter& painter, const QRegion& region, const QImage& image, const QTransform& toDevice) {
    constexpr int kBandRows = 90;
    const QTransform plain = painter.transform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& part : region) {
        for (int top = part.top(); top <= part.bottom(); top += kBandRows) {
            painter.setTransform(plain);
            painter.setClipRect(part & QRect(part.left(), top, part.width(), kBandRows));
            painter.setTransform(toDevice, true);
            painter.drawImage(0, 0, image);
        }
    }
}

// Lent to one image at a time: a pose that may last a single frame needs no copy of its own.
QImage& Scratch(QSize size) {
    thread_local QImage pixels;
    thread_local QImage lent;
    const qsizetype bytes = qsizetype{size.width()} * size.height() * 4;
    if (pixels.sizeInBytes() < bytes) pixels = QImage(size, QImage::Format_ARGB32_Premultiplied);
    lent = QImage(pixels.bits(), size.width(), size.height(), size.width() * 4, QImage::Format_ARGB32_Premultiplied);
    return lent;
}

}  // namespace

void PixelNode::setRect(const QRectF& area) {
    if (std::exchange(area_, area) != area) markDirty(DirtyGeometry);
}

QSGRenderNode::RenderingFlags PixelNode::flags() const {
    return image_.hasAlphaChannel() ? BoundedRectRendering : BoundedRectRendering | OpaqueRendering;
}

void PixelNode::render(const RenderState* state) {
    auto& painter = *static_cast<QPainter*>(
        window_.rendererInterface()->getResource(&window_, QSGRendererInterface::PainterResource));
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform toDevice =
        QTransform(area_.width() / image_.width(), 0, 0, area_.height() / image_.height(), area_.x(), area_.y()) *
        matrix()->toTransform() * QTransform::fromScale(ratio, ratio);
    const QRegion region = QTransform::fromScale(ratio, ratio).map(*state->clipRegion());

    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(inheritedOpacity());
    painter.scale(1 / ratio, 1 / ratio);
    if (IsAtItsOwnSize(toDevice)) {
        const QPointF centre = QRectF(image_.rect()).center();
        Copy(painter, region, image_, toDevice.map(centre) - centre);
    } else if (const QImage* posed = Posed(toDevice, region)) {
        Copy(painter, region, *posed, toDevice.map(QPointF()).toPoint() + posedCorner_);
    } else {
        Resample(painter, region, image_, toDevice);
    }
}

// True up to the rounding of the image's size to whole pixels.
bool PixelNode::IsAtItsOwnSize(const QTransform& toDevice) const {
    constexpr double kRounding = 0.51;
    return toDevice.type() <= QTransform::TxScale && std::abs(toDevice.m11() - 1) * image_.width() < kRounding &&
           std::abs(toDevice.m22() - 1) * image_.height() < kRounding;
}

// The image resampled in its pose, with its corner on a whole pixel. Resampled straight onto the screen on a pose's
// first frame, it would come out otherwise where only part of it is redrawn, and at another fraction of a pixel: so
// every frame draws the copy, and what it shows depends on where the image lies, not on how long it has lain there.
// The copy is kept from a pose's second frame on. Null when it would be larger than the screen.
const QImage* PixelNode::Posed(const QTransform& toDevice, const QRegion& region) {
    const QTransform pose(toDevice.m11(), toDevice.m12(), toDevice.m21(), toDevice.m22(), 0, 0);
    const bool isHeld = std::exchange(lastPose_, pose) == pose;
    if (isHeld && !posed_.isNull()) return &posed_;

    posed_ = {};
    const QRect covered = pose.mapRect(QRectF(image_.rect())).toAlignedRect();
    const QSize screen = window_.size() * window_.effectiveDevicePixelRatio();
    if (covered.isEmpty() || qint64{covered.width()} * covered.height() > screen.width() * screen.height()) {
        return nullptr;
    }
    posedCorner_ = covered.topLeft();
    if (isHeld) posed_ = QImage(covered.size(), QImage::Format_ARGB32_Premultiplied);
    QImage& copy = isHeld ? posed_ : Scratch(covered.size());

    // Qt resamples a scaled image alike row by row, so a pose that may last one frame needs only the rows it shows.
    // Where the rows of a turned image begin changes how it comes out, so that copy is made whole.
    QRect rows = copy.rect();
    if (!isHeld && pose.type() <= QTransform::TxScale) {
        const QPoint corner = toDevice.map(QPointF()).toPoint() + posedCorner_;
        const QRect shown = region.boundingRect() & QRect(corner, copy.size());
        rows = QRect(0, shown.top() - corner.y(), copy.width(), shown.height());
    }
    if (rows.isEmpty()) return &copy;
    QImage(copy.scanLine(rows.top()), copy.width(), rows.height(), copy.bytesPerLine(), copy.format())
        .fill(Qt::transparent);
    QPainter painter(&copy);
    painter.translate(-covered.topLeft());
    Resample(painter, rows.translated(covered.topLeft()), image_, pose);
    return &copy;
}

}  // namespace tollivar
