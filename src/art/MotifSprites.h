#pragma once

#include <map>
#include <optional>

#include "art/Motif.h"
#include "engine/Sprites.h"

namespace tollivar {

// The pictures of the cards, badges and challenges: stickers on a drawn ground, as the tables in assets/motifs say.
class MotifSprites : public SpriteSource {
public:
    QStringList Paths() const override;
    QSizeF NativeSize(const QString& path) const override;
    void Paint(const QString& path, QPainter& painter) const override;

private:
    struct Family;
    struct Found {
        const Family& family;
        const Motif& motif;
    };

    std::optional<Found> Find(const QString& path) const;
    const std::vector<Motif>& Table(const Family& family) const;

    static const std::vector<Family> kFamilies;
    mutable std::map<QString, std::vector<Motif>> tables_;  // each read when first needed
};

}  // namespace tollivar
