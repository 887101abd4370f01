#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

namespace tollivar {

// The fixed definition of one candidate.
struct CandidatetDefaultValue {
    QString _name;
    bool isFiveDayrewards = false;  // unlocked by the fifth login day
    bool isCanWatchADsToUnlock = false;
    bool isLock = false;  // at first
    int price = 0;
    QColor color;

    // At level 1 and, on average, at level 99: supporters and funds in units of their base, the vote rate as a
    // difference from its base.
    float Min_Supporter_Value = 0;
    float Min_Voterate_Value = 0;
    float Min_Funds_Value = 0;
    float Max_Supporter_Value = 0;
    float Max_Voterate_Value = 0;
    float Max_Funds_Value = 0;

    float UpgradeMoneyParameter = 0;             // scales the price of a level
    float UpgradeMoneyParameter_WhenFailed = 0;  // scales the tickets of a match that ends out or bankrupt

    QStringList WinCommentStrArray;
    QStringList LoseCommentStrArray;
    QStringList OutCommentStrArray;
    QStringList BankruptCommentStrArray;
    QStringList UseAmazingCardCommentStrArray;
    QStringList GetAmazingCardCommentStrArray;  // on being given a card
    QStringList TagArray;                       // each begins with "#"
};

}  // namespace tollivar
