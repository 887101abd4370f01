#pragma once

#include <vector>

#include "hub/upgrade/UpgradeItemReceiver.h"
#include "services/AdOffer.h"
#include "state/Limits.h"

namespace tollivar {

// The list of all candidates: a tile opens its candidate's card, or tells how to unlock them.
class UpgradeManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackClick(); }

    void CandidatetBtnClick(int id);
    static void BackClick();
    // Makes the second letter due, for as long as it has been earned and not opened.
    static void CheckCandidateLevelForLetter2024();

private:
    void Choose(int id);
    void ShowRewardedADs(int UnlockID);
    static void FinishedRewardedAD(int UnlockID);
    static void UnlockHiddenCandidateByADs(int UnlockID);
    void CannotUnlockAnim(int id) const { CandidateItemArray.at(id).AnimTicketNotenough(); }

    AdOffer ads_;
    std::vector<Tween> pendingTaps_;
    Text Ticket = Find("Ticket");
    Widget Panel_Main = Find("Panel_Main");
    Button Btn_Back = Find("Btn_Back");
    std::array<UpgradeItemReceiver, kCandidateCount> CandidateItemArray =
        FindAll<UpgradeItemReceiver, kCandidateCount>("Tile_%1");
};

}  // namespace tollivar
