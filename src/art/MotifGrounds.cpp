/*
 * Paints the ground of a motif as a disc, a medal or a rosette, and returns the face on which its
 * pieces can be placed. Each works from back to front: ribbons if it has them, the raised body
 * with its shadow, decoration, then the face with its colour, pattern and outline. Patterns are
 * paths around the origin for a circle of radius 1, which PaintFace scales and clips to the face.
 */
#include "art/MotifGrounds.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "art/Ink.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

constexpr QColor kPaper{0xFF, 0xF6, 0xE0};
constexpr double kOutline = 12;
constexpr QPointF kShadow{0, 14};
constexpr double kTurn = 2 * std::numbers::pi;

// Angles are in whole turns, clockwise from the top, as y grows downwards: 0.25 turns gives
// (radius, 0).
QPointF Polar(double radius, double turns) {
    return radius * QPointF(std::sin(turns * kTurn), -std::cos(turns * kTurn));
}

QPainterPath Circle(QPointF centre, double radius) {
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath Polygon(const QPolygonF& corners) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

// Corners alternate between outer and inner, beginning with an outer one at the top. Five points
// make ten corners, 36 degrees apart.
QPainterPath Star(QPointF centre, double inner, double outer, int points) {
    QPolygonF corners;
    for (int i = 0; i < 2 * points; ++i) corners << centre + Polar(i % 2 ? inner : outer, 0.5 * i / points);
    return Polygon(corners);
}

// A quadratic curve goes only halfway to its control point, hence twice the bulge. For radius 230,
// bulge 17 and 16 scallops the crest lies near 245, a little under 247 because the chord between
// the ends cuts inside the circle.
QPainterPath Scallops(QPointF centre, double radius, double bulge, int count) {
    QPainterPath path(centre + Polar(radius, 0));
    for (int i = 0; i < count; ++i) {
        path.quadTo(centre + Polar(radius + 2 * bulge, (i + 0.5) / count), centre + Polar(radius, (i + 1.0) / count));
    }
    path.closeSubpath();
    return path;
}

// Every other wedge of a circle around the origin.
QPainterPath Wedges(double radius, int count) {
    QPainterPath path;
    for (int i = 0; i < count; ++i) {
        path.addPath(Polygon({{0, 0}, Polar(radius, 1.0 * i / count), Polar(radius, (i + 0.5) / count)}));
    }
    return path;
}

// Patterns cover the circle of radius 1 around the origin.
template <class Shape>
QPainterPath Staggered(double step, Shape shapeAt) {
    QPainterPath path;
    // Enough steps to pass the circle's edge: a step of 0.21 gives 5, which reaches 1.05.
    const int reach = static_cast<int>(std::ceil(1 / step));
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            if ((row + column) % 2 == 0) path.addPath(shapeAt(QPointF(column, row) * step));
        }
    }
    return path;
}

// The path's default odd-even filling turns the nested circles into bands: 0.15 to 0.30, 0.45 to
// 0.60 and 0.75 to 0.90 are filled, and the middle stays empty.
QPainterPath Rings() {
    QPainterPath path;
    for (int ring = 1; ring <= 6; ++ring) path.addPath(Circle({}, 0.15 * ring));
    return path;
}

QPainterPath Stripes() {
    QPainterPath path;
    // Stripes 0.18 wide every 0.36 leave gaps of their own width.
    for (int stripe = -3; stripe <= 3; ++stripe) path.addRect(0.36 * stripe - 0.09, -1, 0.18, 2);
    return QTransform().rotate(35).map(path);
}

QPainterPath Waves() {
    constexpr int kSteps = 40;
    QPainterPath path;
    for (int wave = -3; wave <= 3; ++wave) {
        QPolygonF band;
        for (int i = 0; i <= kSteps; ++i) {
            const double x = 2.0 * i / kSteps - 1;
            const double y = 0.36 * wave + 0.05 * std::sin(x * 2 * kTurn);
            // The upper edge grows at the back and the lower edge at the front, so the corners run
            // once around the band without crossing.
            band.append({x, y});
            band.prepend({x, y + 0.17});
        }
        path.addPath(Polygon(band));
    }
    return path;
}

QPainterPath Pattern(const QString& name) {
    // The wedges end in straight edges, so they reach to 1.1 to keep those outside the circle.
    if (name == "rays") return Wedges(1.1, 12);
    if (name == "burst") return Star({}, 0.66, 0.95, 14);
    if (name == "rings") return Rings();
    if (name == "stripes") return Stripes();
    if (name == "waves") return Waves();
    if (name == "dots") return Staggered(0.21, [](QPointF at) { return Circle(at, 0.075); });
    if (name == "stars") return Staggered(0.27, [](QPointF at) { return Star(at, 0.06, 0.125, 5); });
    // A star of two points is a diamond, here 0.5 tall and 0.25 wide, whose tips touch those of
    // the next in its column.
    if (name == "diamonds") return Staggered(0.25, [](QPointF at) { return Star(at, 0.125, 0.25, 2); });
    // The face then keeps its plain colour.
    Log("Unknown motif pattern: " + name);
    return {};
}

void PaintOutlined(QPainter& painter, const QPainterPath& shape, const QColor& fill, double outline = kOutline) {
    painter.setPen(QPen(kOutlineInk, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

void PaintRaised(QPainter& painter, const QPainterPath& shape, const QColor& fill) {
    PaintOutlined(painter, shape.translated(kShadow), kOutlineInk);
    PaintOutlined(painter, shape, fill);
}

MotifFace PaintFace(QPainter& painter, const Motif& motif, const MotifFace& face) {
    const QPainterPath circle = Circle(face.centre, face.radius);
    painter.fillPath(circle, motif.colour);

    painter.save();
    painter.setClipPath(circle);
    painter.translate(face.centre);
    painter.scale(face.radius, face.radius);
    painter.fillPath(Pattern(motif.pattern), QColor(255, 255, 255, 105));
    painter.restore();

    // The outline also hides the clip's jagged edge.
    PaintOutlined(painter, circle, Qt::transparent, kOutline * 0.75);
    return face;
}

// Two swallow-tailed ribbons that hang from behind the centre.
void PaintTails(QPainter& painter, QPointF centre, const QColor& colour, double spreadDegrees, double length) {
    constexpr double kHalfWidth = 62;
    constexpr double kNotch = 44;
    constexpr double kHalfStripe = 17;
    const QPainterPath tail =
        Polygon({{-kHalfWidth, 0}, {kHalfWidth, 0}, {kHalfWidth, length}, {0, length - kNotch}, {-kHalfWidth, length}});
    for (const double side : {-1, 1}) {
        painter.save();
        painter.translate(centre);
        painter.rotate(side * spreadDegrees);
        painter.fillPath(tail, colour);
        // The stripe ends 5 below the tip of the notch. The outline, 6 to either side of the edge,
        // covers both that overshoot and the slanting gaps at the stripe's corners.
        painter.fillRect(QRectF(-kHalfStripe, 0, 2 * kHalfStripe, length - kNotch + 5), kPaper);
        PaintOutlined(painter, tail, Qt::transparent);
        painter.restore();
    }
}

// The harder the badge, the more ornate its edge, so that the metals differ by more than colour.
struct Metal {
    QColor colour;
    QColor ribbon;
    QPainterPath edge;
};

// An unknown name is logged and gets the bronze look.
Metal MetalNamed(const QString& name, QPointF centre) {
    if (name == "gold") return {QColor(0xFFC93C), QColor(0xE8443A), Star(centre, 226, 258, 20)};
    if (name == "silver") return {QColor(0xCFDCE6), QColor(0x5B78BB), Scallops(centre, 230, 17, 16)};
    if (name != "bronze") Log("Unknown medal metal: " + name);
    return {QColor(0xD08A4E), QColor(0x2BB3A3), Circle(centre, 236)};
}

}  // namespace

MotifFace PaintDisc(QPainter& painter, const Motif& motif) {
    const QPointF centre(300, 296);
    PaintRaised(painter, Circle(centre, 264), kPaper);
    return PaintFace(painter, motif, {centre, 238});
}

MotifFace PaintMedal(QPainter& painter, const Motif& motif) {
    constexpr int kStuds = 16;
    const QPointF centre(300, 268);
    const Metal metal = MetalNamed(motif.trim, centre);
    PaintTails(painter, centre, metal.ribbon, 27, 326);
    PaintRaised(painter, metal.edge, metal.colour);
    for (int i = 0; i < kStuds; ++i) {
        // The studs span radii 205.5 to 218.5, between the face's outline and the innermost edge
        // of the three metals, 226. The half step centres them on silver's 16 scallops.
        painter.fillPath(Circle(centre + Polar(212, (i + 0.5) / kStuds), 6.5), metal.colour.darker(145));
    }
    return PaintFace(painter, motif, {centre, 190});
}

MotifFace PaintRosette(QPainter& painter, const Motif& motif) {
    constexpr int kPleats = 12;
    const QPointF centre(300, 256);
    const QColor ribbon(motif.trim);
    // Two scallops to a pleat: a wedge is half a pleat wide, so the scallops are dark and plain by
    // turns.
    const QPainterPath frill = Scallops(centre, 226, 15, 2 * kPleats);
    PaintTails(painter, centre, ribbon, 17, 330);
    PaintRaised(painter, frill, ribbon);

    painter.save();
    painter.setClipPath(frill);
    painter.fillPath(Wedges(kMotifSide, kPleats).translated(centre), ribbon.darker(125));
    painter.restore();
    // The wedges have covered the inner half of the first outline, so it is drawn again.
    PaintOutlined(painter, frill, Qt::transparent);

    // A rim of paper stays visible between this circle and the face of radius 170.
    PaintOutlined(painter, Circle(centre, 190), kPaper, kOutline * 0.75);
    return PaintFace(painter, motif, {centre, 170});
}

}  // namespace tollivar
