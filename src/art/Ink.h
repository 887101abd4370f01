#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace tollivar {

inline constexpr QColor kOutlineInk{0x00, 0x27, 0x3A};

// Paints only the shape of what `paint` draws inside the area, in one colour.
void PaintSilhouette(QPainter& painter, const QRectF& area, const QColor& colour,
                     const std::function<void(QPainter&)>& paint);

// An emoji with an ink outline, so that it belongs among the drawings.
void PaintInkedEmoji(QPainter& painter, const QString& emoji, const QRectF& square, double outline);

}  // namespace tollivar
