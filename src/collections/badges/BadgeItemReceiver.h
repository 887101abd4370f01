/*
 * Ties a list cell to its badge and builds the badge's sprite path.
 */
#pragma once

#include "collections/album/Album.h"
#include "collections/badges/BadgeCatalogue.h"

namespace tollivar {

inline QString BadgeSprite(int id) {
    return QString("Badge/badge_%1").arg(id);
}

// One badge's cell in the list.
class BadgeItemReceiver : public AlbumCell {
public:
    BadgeItemReceiver(const Widget& cell, const BadgeItem& badge);

    void Init() const;
    void SetTips() const;

    // Held by reference, so the badge must outlive the cell.
    const BadgeItem& mBadgeItem;
    const bool IsUnlocked;
};

}  // namespace tollivar
