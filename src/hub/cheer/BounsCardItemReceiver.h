#pragma once

#include "engine/View.h"
#include "services/CheerAPI.h"
#include "state/CheerBonus.h"

namespace tollivar {

// One place of the cheer ranking: who holds it, and its bonus or a word of comfort.
class BounsCardItemReceiver : public View {
public:
    using View::View;

    void Init(const CheerCandidateModel& entry) const;

private:
    void ShowCandidate(int id) const;
    void ShowBonus(const CheerBonus& bonus) const;
    // Gives the row's amount display.
    Widget ShowBonusRow(const QString& stat, ValueType level) const;

    const int place_ = Root().Get("place").toInt();
    Image Image_CandidateIcon = Find("Image_CandidateIcon");
    Text Text_Name = Find("Text_Name");
    Text Text_TotalAidPoint = Find("Text_TotalAidPoint");
    Text Text_YourAidPoint = Find("Text_YourAidPoint");
    Text Text_UnBouns = Find("Text_UnBouns");
};

}  // namespace tollivar
