/*
 * Fills the catalogue once, by id, and draws from the cards within a level's reach.
 */
#include "match/rules/AmazingCardManager.h"

#include <vector>

#include "engine/Random.h"

namespace tollivar {

AmazingCardManager::AmazingCardManager() {
    for (int id = 0; id < AmazingCardCount; ++id) AmazingCardItemArray[id] = InitCardItem(id);
}

const AmazingCardItem& AmazingCardManager::GetRandomAmazingCardItem(int level) const {
    std::vector<int> eligible;
    for (const AmazingCardItem& card : AmazingCardItemArray) {
        if (card.Level <= level) eligible.push_back(card.Id);
    }
    // Ids serve as indexes here, so each record's Id must match its slot. front() needs at least
    // one eligible card.
    return GetAmazingCardItem(Random::Ordered(std::move(eligible)).front());
}

}  // namespace tollivar
