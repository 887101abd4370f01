#pragma once

#include <array>

#include "match/rules/AmazingCardItem.h"

namespace tollivar {

// The card catalogue and the draw from it. A scene holds its own; the cards it hands out live as long as it does.
class AmazingCardManager {
public:
    static constexpr int AmazingCardCount = 109;
    using Cards = std::array<AmazingCardItem, AmazingCardCount>;

    AmazingCardManager();

    // A new record of that card, or of card 0 when there is no such card.
    static AmazingCardItem InitCardItem(int id);

    const AmazingCardItem& GetAmazingCardItem(int id) const { return AmazingCardItemArray[id]; }
    const Cards& GetAmazingCardItemArray() const { return AmazingCardItemArray; }
    // Every card that a candidate of this level (1 to 99) may draw is equally likely, whatever its stars.
    const AmazingCardItem& GetRandomAmazingCardItem(int level) const;

private:
    Cards AmazingCardItemArray;
};

}  // namespace tollivar
