#pragma once

#include <optional>

#include "art/DollParts.h"
#include "art/DollTable.h"
#include "engine/Sprites.h"

namespace tollivar {

// The cast: candidates, their waiting pictures, the people who ask, the crowds and the voters.
class DollSprites : public SpriteSource {
public:
    QStringList Paths() const override;
    QSizeF NativeSize(const QString& path) const override;
    void Paint(const QString& path, QPainter& painter) const override;

private:
    const DollTable& Table() const;
    const DollParts& Parts() const;
    void PaintFigures(QPainter& painter, const DollPicture& picture) const;

    mutable std::optional<DollTable> table_;
    mutable std::optional<DollParts> parts_;
};

}  // namespace tollivar
