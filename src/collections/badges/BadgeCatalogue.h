#pragma once

#include <QString>
#include <array>

#include "state/BadgeAward.h"

namespace tollivar {

struct BadgeItem {
    int Id = 0;
    QString Title;
    QString Description;  // the flavour text of an earned badge
    QString Tips;         // how to earn it; words in 「」 are an answer's, a card's or another badge's own
    int Difficult = 0;    // 0 to 2, shown as one to three stars
};

// Every badge, indexed by its id.
const std::array<BadgeItem, kBadgeCount>& BadgeCatalogue();

}  // namespace tollivar
