#pragma once

#include <QPointF>

#include "art/Motif.h"

class QPainter;

namespace tollivar {

// Grounds are painted in a square of this side, whatever size the picture has.
inline constexpr double kMotifSide = 600;

// The printed circle of a ground, on which the pieces are laid out.
struct MotifFace {
    QPointF centre;
    double radius = 0;
};

MotifFace PaintDisc(QPainter& painter, const Motif& motif);
MotifFace PaintMedal(QPainter& painter, const Motif& motif);
MotifFace PaintRosette(QPainter& painter, const Motif& motif);

}  // namespace tollivar
