#pragma once

#include <QString>

#include "state/ValueType.h"

namespace tollivar {

// One card of the catalogue.
struct AmazingCardItem {
    int Id = 0;
    QString Title;
    QString Description;
    ValueType Supporter = ValueType::None;
    ValueType Voterate = ValueType::None;
    ValueType Funds = ValueType::None;
    // The chance, 0 to 1, that each effect happens.
    float SupporterProbability = 0;
    float VoterateProbability = 0;
    float FundsProbability = 0;
    QString BackgroundColor;  // "#RRGGBB"
    int Level = 0;            // the lowest candidate level that can draw it
    int Stars = 1;            // 1 to 3

    QString Sprite() const { return QString("AmazingCard/card_%1").arg(Id); }
    bool operator==(const AmazingCardItem&) const = default;
};

}  // namespace tollivar
