/*
 * Paints card, badge and challenge pictures from motif tables. A path is taken apart into a family
 * prefix and a number, and the number is the index of a motif in that family's table. The family's
 * ground painter draws first and returns the face, and the motif's pieces are then placed on that
 * face by the layout it names. Everything is laid out in a square of kMotifSide units and scaled
 * to the family's own side. Tables are loaded by the first lookup that needs them, which is why
 * const methods can fill tables_.
 */
#include "art/MotifSprites.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "art/Ink.h"
#include "art/MotifGrounds.h"
#include "engine/Journal.h"

namespace tollivar {
namespace {

// Where a piece goes: its centre and size in radii of the face, and its tilt in degrees.
struct Slot {
    // Relative to the face's centre, with y growing downwards: {0.7, -0.64} lies to the upper
    // right.
    QPointF centre;
    double size = 0;
    double tilt = 0;
};

// Later pieces lie on top of earlier ones.
const std::map<QString, std::vector<Slot>> kLayouts{
    {"rising", {{{0, 0}, 1.6}, {{0.7, -0.64}, 0.82, 12}, {{-0.7, 0.66}, 0.78, -12}}},
    {"falling", {{{0, 0}, 1.6}, {{0.68, 0.62}, 0.86, 10}, {{-0.7, -0.66}, 0.76, -12}}},
    {"flanked", {{{0, -0.12}, 1.55}, {{-0.68, 0.62}, 0.84, -12}, {{0.68, 0.62}, 0.84, 12}}},
    {"pair", {{{-0.3, -0.2}, 1.38, -7}, {{0.42, 0.36}, 1.16, 7}, {{0.6, -0.66}, 0.62, 12}}},
    {"crowned", {{{0, 0.22}, 1.46}, {{0.06, -0.56}, 0.98, 8}, {{0.76, 0.62}, 0.64, 12}}},
    {"trio", {{{0, -0.44}, 1.16}, {{-0.5, 0.36}, 1.16, -14}, {{0.5, 0.36}, 1.16, 14}}},
    {"portrait", {{{0, 0.06}, 2.05}, {{0.8, 0.66}, 0.84, 10}, {{-0.82, 0.68}, 0.72, -12}}},
};

void PaintPiece(QPainter& painter, const QString& piece, const MotifFace& face, const Slot& slot) {
    constexpr double kEmojiOutline = 7;
    // Gives a rectangle whose middle is the origin, so that the tilt turns a piece about its own
    // centre. A size of 100 by 60 gives a top left corner of (-50, -30).
    const auto centred = [](QSizeF size) { return QRectF(-QRectF({}, size).center(), size); };
    // A side of 2 would span the whole face; 1.6 on a radius of 200 gives a square of 320.
    const QSizeF room = QSizeF(slot.size, slot.size) * face.radius;

    painter.save();
    painter.translate(face.centre + slot.centre * face.radius);
    painter.rotate(slot.tilt);
    // A slash marks the path of another sprite; a piece without one is drawn as an emoji.
    if (piece.contains('/')) {
        const QRectF area = centred(Sprites::NativeSize(piece).scaled(room, Qt::KeepAspectRatio));
        // The determinant is the factor by which areas grow, so its root is the factor for
        // lengths, and neither tilt nor position changes it. At a scale of 0.8, an area 300 units
        // wide asks for an image of 240 pixels, which is then drawn without loss of sharpness.
        const double density = std::sqrt(std::abs(painter.transform().determinant()));
        painter.drawImage(area, Sprites::Draw(piece, (area.size() * density).toSize()));
    } else {
        PaintInkedEmoji(painter, piece, centred(room), kEmojiOutline);
    }
    painter.restore();
}

// A waist-up figure ends at the face's lower edge, while its ears may stick out at the top.
QPainterPath PortraitWindow(const MotifFace& face) {
    constexpr double kInsideOutline = 3;
    QPainterPath window;
    // The two shapes overlap in the upper half of the disc. Winding fill joins them, whereas the
    // default odd-even rule would cut the overlap out.
    window.setFillRule(Qt::WindingFill);
    window.addEllipse(face.centre, face.radius - kInsideOutline, face.radius - kInsideOutline);
    window.addRect(0, 0, kMotifSide, face.centre.y());
    return window;
}

void PaintPieces(QPainter& painter, const Motif& motif, const MotifFace& face) {
    const auto layout = kLayouts.find(motif.layout);
    // Each piece takes the slot of the same index, so more pieces than slots would read past the
    // end. Fewer are fine, and the remaining slots stay empty.
    if (layout == kLayouts.end() || motif.pieces.size() > std::ssize(layout->second)) {
        Log("No motif layout " + motif.layout + " for " + motif.pieces.join(' '));
        return;
    }
    for (qsizetype i = 0; i < motif.pieces.size(); ++i) {
        painter.save();
        // The clip is set before the piece's own shift and tilt, so it is in the coordinates of
        // the face. The surrounding save and restore keep it from cutting the pieces that follow.
        if (i == 0 && motif.layout == "portrait") painter.setClipPath(PortraitWindow(face));
        PaintPiece(painter, motif.pieces[i], face, layout->second[i]);
        painter.restore();
    }
}

}  // namespace

struct MotifSprites::Family {
    QString prefix;
    QString table;
    double side;
    MotifFace (*paintGround)(QPainter&, const Motif&);
};

const std::vector<MotifSprites::Family> MotifSprites::kFamilies{
    {"AmazingCard/card_", "cards", 600, PaintDisc},
    {"Badge/badge_", "badges", 480, PaintMedal},
    {"ChallengeItem/EN_Challenge_Item_", "challenges", 480, PaintRosette},
};

QStringList MotifSprites::Paths() const {
    QStringList paths;
    for (const Family& family : kFamilies) {
        for (size_t id = 0; id < Table(family).size(); ++id) paths << family.prefix + QString::number(id);
    }
    return paths;
}

// An unknown path gives an invalid size, not a zero one.
QSizeF MotifSprites::NativeSize(const QString& path) const {
    const auto found = Find(path);
    return found ? QSizeF(found->family.side, found->family.side) : QSizeF();
}

void MotifSprites::Paint(const QString& path, QPainter& painter) const {
    const auto found = Find(path);
    if (!found) return;
    painter.save();
    painter.scale(found->family.side / kMotifSide, found->family.side / kMotifSide);
    // The ground is painted while the arguments are evaluated, hence before the pieces, and they
    // need the face it returns.
    PaintPieces(painter, found->motif, found->family.paintGround(painter, found->motif));
    painter.restore();
}

std::optional<MotifSprites::Found> MotifSprites::Find(const QString& path) const {
    for (const Family& family : kFamilies) {
        if (!path.startsWith(family.prefix)) continue;
        bool isNumber = false;
        // The rest of the path must be a number as a whole: "card_12" gives 12, while "card_" and
        // "card_x" fail. An id beyond the table is treated like an unknown path.
        const size_t id = path.mid(family.prefix.size()).toUInt(&isNumber);
        if (isNumber && id < Table(family).size()) return Found{family, Table(family)[id]};
    }
    return std::nullopt;
}

const std::vector<Motif>& MotifSprites::Table(const Family& family) const {
    // An empty table is stored as well, so it isn't loaded again. The map never moves its entries,
    // so the references in Found stay valid when other tables are added.
    const auto [entry, isNew] = tables_.try_emplace(family.table);
    if (isNew) entry->second = LoadMotifs(family.table);
    return entry->second;
}

}  // namespace tollivar
