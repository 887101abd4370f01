#pragma once

#include "collections/album/Album.h"
#include "match/rules/AmazingCardItem.h"

namespace tollivar {

// One card's cell in the list.
class AmazingCardItemReceiver : public AlbumCell {
public:
    AmazingCardItemReceiver(const Widget& cell, const AmazingCardItem& card);

    void Init() const;
    void SetTips() const;

    const AmazingCardItem& mAmazingCardItem;
    const bool IsUnlocked;     // it has been drawn
    const bool IsLevelLocked;  // no candidate has reached its level
};

}  // namespace tollivar
