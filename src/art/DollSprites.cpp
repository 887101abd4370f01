/*
 * Paints each picture of the doll tables as figures set into a frame, on a bordered ground or as a
 * silhouette if the frame asks for it. The tables give the frame and the figures' rows for a path,
 * the rows are assembled into dolls as they are painted, and the parts do the drawing. Tables and
 * parts are read at their first use and then kept.
 */
#include "art/DollSprites.h"

#include <QPainter>
#include <QPainterPath>

#include "art/Doll.h"
#include "art/Ink.h"
#include "engine/GameData.h"

namespace tollivar {
namespace {

constexpr char kFolder[] = "assets/dolls";
constexpr double kBorderWidth = 12;

QSizeF SizeOf(const QJsonObject& frame) {
    return {frame["size"][0].toDouble(), frame["size"][1].toDouble()};
}

// The middle line of the stroke: with an inset of 12 / 2 = 6, the border covers the outermost 12
// units and none of it falls outside the picture.
QPainterPath Border(const QJsonObject& frame) {
    constexpr double kInset = kBorderWidth / 2;
    const double radius = frame["corner"].toDouble();
    QPainterPath border;
    border.addRoundedRect(QRectF({}, SizeOf(frame)).adjusted(kInset, kInset, -kInset, -kInset), radius, radius);
    return border;
}

}  // namespace

const DollTable& DollSprites::Table() const {
    return table_ ? *table_ : table_.emplace(GameDataPath(kFolder));
}

const DollParts& DollSprites::Parts() const {
    return parts_ ? *parts_ : parts_.emplace(GameDataPath(kFolder));
}

QStringList DollSprites::Paths() const {
    return Table().Pictures().keys();
}

QSizeF DollSprites::NativeSize(const QString& path) const {
    const auto found = Table().Pictures().constFind(path);
    return found == Table().Pictures().cend() ? QSizeF() : SizeOf(found->frame);
}

void DollSprites::Paint(const QString& path, QPainter& painter) const {
    // An unknown path gives an empty frame and no figures, so nothing is painted.
    const DollPicture picture = Table().Pictures().value(path);
    const QJsonObject& frame = picture.frame;
    const bool bordered = frame.contains("ground");

    painter.save();
    if (bordered) {
        // The clip's rough edge ends up under the border.
        painter.setClipPath(Border(frame));
        // The ground is filled in from the first figure's entries, so a frame with a ground needs
        // at least one figure.
        Parts().Paint(painter, frame["ground"].toString(), Table().Assemble(picture.figures.front()));
    }
    if (frame.contains("silhouette")) {
        PaintSilhouette(painter, QRectF({}, SizeOf(frame)), QColor(frame["silhouette"].toString()),
                        [&](QPainter& onLayer) { PaintFigures(onLayer, picture); });
    } else {
        PaintFigures(painter, picture);
    }
    painter.restore();
    // Stroked after the restore, as the clip would cut away the outer half.
    if (bordered) painter.strokePath(Border(frame), QPen(kOutlineInk, kBorderWidth));
}

void DollSprites::PaintFigures(QPainter& painter, const DollPicture& picture) const {
    const QJsonArray places = picture.frame["places"].toArray();
    qsizetype next = 0;
    for (const DollRows& figure : picture.figures) {
        // Figures and places pair up by position; a figure without a place gets scale 0 and does
        // not show.
        const QJsonValue place = places.at(next++);
        painter.save();
        painter.translate(place["x"].toDouble(), place["y"].toDouble());
        painter.scale(place["scale"].toDouble(), place["scale"].toDouble());
        PaintDoll(painter, Parts(), Table().Assemble(figure));
        painter.restore();
    }
}

}  // namespace tollivar
