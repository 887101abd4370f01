#include "art/Doll.h"

#include <QJsonArray>
#include <QPainter>

#include "art/DollParts.h"
#include "art/Ink.h"

namespace tollivar {
namespace {

constexpr QPointF kNeck{0, 450};
constexpr QPointF kHeadFromNeck{0, -145};
constexpr QPointF kShoulder{112, 512};
constexpr QPointF kLap{0, 690};
constexpr double kHalfChest = 160;
constexpr double kSleeveWidth = 62;
constexpr double kOutline = 10;
// Eyewear is drawn for eyes this far from the nose, and scaled to fit others.
constexpr double kEyewearSpacing = 76;
// An emoji stands on its anchor, as if on a palm.
constexpr QRectF kEmojiSquare{-88, -168, 176, 176};
constexpr double kEmojiOutline = 7;

struct Side {
    const char* arm;
    const char* held;
    double sign;
};
constexpr Side kSides[] = {{"leftArm", "left", -1}, {"rightArm", "right", 1}};

QPointF PointOf(const QJsonValue& pair) {
    return {pair[0].toDouble(), pair[1].toDouble()};
}

QTransform At(QPointF point, double scale = 1) {
    return QTransform::fromTranslate(point.x(), point.y()).scale(scale, scale);
}

QTransform Mirror(double sign) {
    return QTransform::fromScale(sign, 1);
}

bool IsEmoji(const QString& name) {
    return name.front().unicode() > 0x7F;
}

class DollPainter {
public:
    DollPainter(QPainter& painter, const DollParts& parts, const QJsonObject& doll)
        : painter_(painter), parts_(parts), doll_(doll), figure_(painter.transform()) {}

    void Paint() {
        const QTransform build = QTransform::fromScale(Number("build"), 1);
        Put(doll_["behind"], {});
        Put(doll_["back"], {});
        for (const Side& side : kSides) PaintUpperArm(side);
        Put(doll_["legs"], build);
        Put("torso", build);
        Put(doll_["outfit"], build);
        if (!doll_.contains("lap")) Put(doll_["pin"], {});
        Put(doll_["over"], build);
        Put("chin-shadow", {});
        PaintHead();
        for (const Side& side : kSides) PaintForearm(side);
        Put(doll_["lap"], At(kLap));
        for (const Side& side : kSides) PaintHand(side);
        Put(doll_["front"], {});
    }

private:
    double Number(const char* key) const { return doll_[key].toDouble(); }

    // A prop is a part's id, an emoji, either of them with a placement, or a list of props.
    void Put(const QJsonValue& prop, const QTransform& anchor) {
        if (prop.isArray()) {
            for (const QJsonValue each : prop.toArray()) Put(each, anchor);
        } else if (prop.isObject()) {
            Put(prop["prop"],
                At(PointOf(prop["at"]), prop["scale"].toDouble(1)).rotate(prop["turn"].toDouble()) * anchor);
        } else if (const QString name = prop.toString(); !name.isEmpty()) {
            painter_.setTransform(anchor * figure_);
            if (IsEmoji(name)) {
                PaintInkedEmoji(painter_, name, kEmojiSquare, kEmojiOutline);
            } else {
                parts_.Paint(painter_, name, doll_);
            }
        }
    }

    // A piece that only some animals have, such as "boar-front".
    bool PutOwn(const QString& piece, const QTransform& anchor) {
        const QString id = doll_["animal"].toString() + '-' + piece;
        if (parts_.Has(id)) Put(id, anchor);
        return parts_.Has(id);
    }

    void PaintHead() {
        const QTransform head = At(kHeadFromNeck) * At(kNeck + QPointF(0, Number("slump"))).rotate(Number("tilt"));
        const QPointF eye = PointOf(doll_["eyeAt"]);
        const QTransform mouth = At({0, Number("mouthY")}, Number("mouthScale")) * head;

        Put(doll_["animal"], head);
        for (const Side& side : kSides) Put(doll_["cheek"], At(PointOf(doll_["cheekAt"])) * Mirror(side.sign) * head);
        PaintEyes(eye, head);
        if (!PutOwn(doll_["beak"].toString(), head)) Put(doll_["mouth"], mouth);
        PutOwn("front", head);
        Put(doll_["hat"], At({0, Number("crownY")}) * head);
        Put(doll_["eyewear"], At({0, eye.y()}, eye.x() / kEyewearSpacing) * head);
        Put(doll_["mood"], head);
    }

    // One eye is mirrored to make the other; a pair is drawn as it is, so that both can look the same way.
    void PaintEyes(QPointF eye, const QTransform& head) {
        const QJsonValue eyes = doll_["eyes"];
        for (const Side& side : kSides) {
            const QTransform socket = At({side.sign * eye.x(), eye.y()}, Number("eyeScale")) * head;
            if (eyes.isArray()) {
                Put(eyes[side.sign < 0 ? 0 : 1], socket);
            } else {
                Put(eyes, Mirror(side.sign) * socket);
            }
            Put(doll_["brows"], Mirror(side.sign) * socket);
        }
    }

    // Arms are given for the right of the picture. A stout figure's elbows move out; the hands stay put.
    QPointF Joint(QPointF point) const { return point + QPointF((Number("build") - 1) * kHalfChest, 0); }
    QLineF Forearm(const Side& side) const {
        const QJsonValue arm = doll_[side.arm];
        return {Joint(PointOf(arm["elbow"])), PointOf(arm["wrist"])};
    }

    void PaintSleeve(const Side& side, const QPolygonF& bones, Qt::PenCapStyle outlineCap) {
        const QColor cloth(FillIn(doll_["sleeve"].toString(), doll_));
        painter_.setTransform(Mirror(side.sign) * figure_);
        painter_.setPen(QPen(kOutlineInk, kSleeveWidth + 2 * kOutline, Qt::SolidLine, outlineCap, Qt::RoundJoin));
        painter_.drawPolyline(bones);
        painter_.setPen(QPen(cloth, kSleeveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter_.drawPolyline(bones);
    }

    void PaintUpperArm(const Side& side) {
        PaintSleeve(side, QList<QPointF>{Joint(kShoulder), Forearm(side).p1()}, Qt::RoundCap);
    }

    // Its outline is open at the elbow, where it joins the upper arm that lies behind the body.
    void PaintForearm(const Side& side) {
        PaintSleeve(side, QList<QPointF>{Forearm(side).p1(), Forearm(side).p2()}, Qt::FlatCap);
    }

    void PaintHand(const Side& side) {
        const QJsonValue arm = doll_[side.arm];
        if (arm["hand"].isUndefined()) return;
        const QLineF forearm = Forearm(side);
        // Hands are drawn with the fingers up.
        const double alongForearm = 90 - forearm.angle();
        Put(doll_["wristwear"], At(forearm.p2()).rotate(alongForearm) * Mirror(side.sign));
        Put(doll_[side.held], At({side.sign * forearm.x2(), forearm.y2()}));
        Put(arm["hand"], At(forearm.p2()).rotate(arm["turn"].toDouble(alongForearm)) * Mirror(side.sign));
    }

    QPainter& painter_;
    const DollParts& parts_;
    const QJsonObject& doll_;
    const QTransform figure_;
};

}  // namespace

void PaintDoll(QPainter& painter, const DollParts& parts, const QJsonObject& doll) {
    painter.save();
    DollPainter(painter, parts, doll).Paint();
    painter.restore();
}

}  // namespace tollivar
