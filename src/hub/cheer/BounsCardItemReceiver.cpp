/*
 * Fills one card of the cheer ranking from an entry: the candidate, the total points and the
 * player's own, then either the bonus of the card's place or a random line of encouragement. The
 * place is read from the card's own root and not from the entry, so callers must hand over the
 * entries in place order.
 */
#include "hub/cheer/BounsCardItemReceiver.h"

#include "engine/Random.h"
#include "hub/cheer/CheerRanking.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {

void BounsCardItemReceiver::Init(const CheerCandidateModel& entry) const {
    ShowCandidate(entry.CandidateID);
    const int TotalAidPoint = entry.Points;
    const int YourAidPoint = PlayerPrefsHelper::LoadRootingForYourAidPoint(entry.CandidateID);
    Text_TotalAidPoint.SetNumber(TotalAidPoint);
    Text_YourAidPoint.SetNumber(YourAidPoint);
    // The length of the bonus table decides. LinesFor gives an empty list for places inside it, so
    // Random::Pick is reached only when there are lines to pick from.
    if (place_ < std::ssize(kCheerBonuses)) {
        ShowBonus(kCheerBonuses[place_]);
    } else {
        const QString StrUnBouns = Random::Pick(CheerRanking::LinesFor(place_));
        Text_UnBouns.SetText(StrUnBouns);
    }
}

void BounsCardItemReceiver::ShowCandidate(int id) const {
    ShowRankedCandidate(id, Image_CandidateIcon, Text_Name);
    Root().Set("isPlayed", id == PlayerPrefsHelper::LoadSelectedCandidateID());
}

void BounsCardItemReceiver::ShowBonus(const CheerBonus& bonus) const {
    const CandidateValueItem amounts = bonus.Amounts();
    TextProcessorHelper::NumberProcessor(amounts.Supporter, ShowBonusRow("Supporter", bonus.supporter));
    TextProcessorHelper::PercentageProcessor(amounts.Voterate, ShowBonusRow("Voterate", bonus.voterate));
    TextProcessorHelper::NumberProcessor(amounts.Funds, ShowBonusRow("Funds", bonus.funds));
}

Widget BounsCardItemReceiver::ShowBonusRow(const QString& stat, ValueType level) const {
    // A stat at ValueType::None hides its whole row, though its sprite and amount are still set.
    Find("Panel_Bouns_Main_" + stat).SetShown(level != ValueType::None);
    const QString size = level == ValueType::AddLarge ? "_large" : "_small";
    Image(Find("Image_Bouns_" + stat)).SetSprite("Value/" + stat.toLower() + size);
    return Find("Panel_Bouns_" + stat);
}

}  // namespace tollivar
