#pragma once

#include <QStringList>

#include "services/CheerAPI.h"

namespace tollivar::CheerRanking {

using Entries = std::vector<CheerCandidateModel>;

// True when its fifteen places name each candidate once.
bool IsWhole(const Entries& entries);
// Keeps the places that give a bonus for the matches to come. A ranking that is not whole changes nothing.
void Store(const Entries& entries);
// What may be said of a place, 0 being the first; nothing where its bonus speaks for itself.
QStringList LinesFor(int place);

}  // namespace tollivar::CheerRanking
