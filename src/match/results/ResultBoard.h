#pragma once

#include "engine/View.h"
#include "state/Candidate.h"

namespace tollivar {

// The numbers of a result scene. Each count shows its old value at once and runs up to what the save holds.
class ResultBoard : public View {
public:
    using View::View;

    Tween CountRecord(const Candidate& match, bool isJustBooked) const;
    Tween CountTickets(int gotTicket) const;
    Tween CountTotalTicket(int added, float seconds) const;
    // Outside the cheer period it only hides the cheer panels.
    Tween CountCheer(int candidate) const;

private:
    Text Image_RecordType = Find("Image_RecordType");
    Text Text_WinValue = Find("Text_WinValue");
    Text Text_LoseValue = Find("Text_LoseValue");
    Text Text_GetTicket = Find("Text_GetTicket");
    Text Text_TotalTicket = Find("Text_TotalTicket");
    Widget Panel_RootingFor = Find("Panel_RootingFor");
    Widget Panel_TotalRootingForPoint = Find("Panel_TotalRootingForPoint");
    Image Image_RootingForCandidateIcon = Find("Image_RootingForCandidateIcon");
    Text Text_GetRootingForPoint = Find("Text_GetRootingForPoint");
    Text Text_TotalRootingForPoint = Find("Text_TotalRootingForPoint");
};

}  // namespace tollivar
