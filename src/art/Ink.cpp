/*
 * Draws shapes through an off-screen image so that they can be recoloured before they reach the
 * painter. Layer renders the drawing at the painter's own sharpness, Filled gives its visible
 * pixels one colour, and the result is drawn back over the same area.
 */
#include "art/Ink.h"

#include <QLineF>
#include <QPainter>
#include <cmath>

#include "engine/Sprites.h"

namespace tollivar {
namespace {

// The area as an image with the painter's own density of pixels.
QImage Layer(const QPainter& painter, const QRectF& area, const std::function<void(QPainter&)>& paint) {
    // The root of the determinant ignores rotation, and abs allows for mirroring: a scale of (-2,
    // 2) has determinant -4 and density 2.
    const double density = std::sqrt(std::abs(painter.transform().determinant()));
    // At least one pixel each way, as a null image cannot be painted on.
    QImage layer((area.size() * density).toSize().expandedTo({1, 1}), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QPainter onLayer(&layer);
    onLayer.setRenderHints(painter.renderHints());
    onLayer.scale(layer.width() / area.width(), layer.height() / area.height());
    onLayer.translate(-area.topLeft());
    paint(onLayer);
    return layer;
}

// SourceIn keeps the shape's transparency, soft edges included, and replaces its colour.
QImage Filled(QImage shape, const QColor& colour) {
    QPainter onShape(&shape);
    onShape.setCompositionMode(QPainter::CompositionMode_SourceIn);
    onShape.fillRect(shape.rect(), colour);
    onShape.end();
    return shape;
}

}  // namespace

void PaintSilhouette(QPainter& painter, const QRectF& area, const QColor& colour,
                     const std::function<void(QPainter&)>& paint) {
    painter.drawImage(area, Filled(Layer(painter, area, paint), colour));
}

void PaintInkedEmoji(QPainter& painter, const QString& emoji, const QRectF& square, double outline) {
    constexpr int kStampDegrees = 30;
    const QRectF area = square.adjusted(-outline, -outline, outline, outline);
    QImage inked = Layer(painter, area, [&](QPainter& onLayer) { PaintEmoji(onLayer, emoji, square); });
    const QImage stamp = Filled(inked, kOutlineInk);
    // With an outline of 7, an area 190 wide and a layer of 380 pixels, this is 14.
    const double outlinePixels = outline * inked.width() / area.width();

    // Stamping at whole pixels of the layer is several times quicker than through the painter's transform.
    QPainter behindGlyph(&inked);
    // DestinationOver puts the twelve stamps beneath the glyph, whose own colours stay on top.
    behindGlyph.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    for (int degrees = 0; degrees < 360; degrees += kStampDegrees) {
        behindGlyph.drawImage(QLineF::fromPolar(outlinePixels, degrees).p2().toPoint(), stamp);
    }
    behindGlyph.end();
    painter.drawImage(area, inked);
}

}  // namespace tollivar
