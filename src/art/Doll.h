#pragma once

#include <QJsonObject>

class QPainter;

namespace tollivar {

class DollParts;

// Paints one figure from its entries (assets/dolls/README.md lists them). The figure stands on x = 0, with the tip of
// the tallest antler at y = 0 and the waist at y = 720.
void PaintDoll(QPainter& painter, const DollParts& parts, const QJsonObject& doll);

}  // namespace tollivar
