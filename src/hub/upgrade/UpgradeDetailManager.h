#pragma once

#include "hub/upgrade/LevelUpEffect.h"
#include "hub/upgrade/UpgradeDetailReceiver.h"
#include "services/AdOffer.h"
#include "ui/RunningCount.h"

namespace tollivar {

// One candidate's card, where they are chosen to play and their levels are bought.
class UpgradeDetailManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override;

    void BackClick();
    void SelectClick();
    void UpgradeClick();

    // The offer of the missing tickets for an ad.
    void EnableUpgraderewards();
    void DisableUpgraderewards();
    void ShowRewardedADs();

    // Adds one level, which ends the candidate's match in progress. It neither charges nor saves.
    static void Upgrade(Candidate& candidate);

private:
    void FillCard();
    void BuyLevel();
    void TicketNotEnough();
    void FinishedRewardedAD();
    void GetUpgraderewardsTickets();
    void AddTicketItem(float mDelay, float mSpeed) const;

    AdOffer ads_;
    Widget Panel_Character = Find("Panel_Character");
    UpgradeDetailReceiver Receiver{Panel_Character};
    LevelUpEffect UpgradeEffects{Panel_Character};
    Widget Btn_Back = Find("Btn_Back");
    RunningCount Text_TotalTicket{Find("Text_TotalTicket")};
    Widget Image_TotalTicket = Find("Image_TotalTicket");
    Widget Panel_Upgraderewards = Find("Panel_Upgraderewards");
    Button Button_UpgraderewardsWatchADs = Find("Button_UpgraderewardsWatchADs");
    Button Button_UpgraderewardsClose = Find("Button_UpgraderewardsClose");
    Text Text_UpgraderewardsRemainingTimes = Find("Text_UpgraderewardsRemainingTimes");
    Text Text_UpgraderewardsTicketsCount = Find("Text_UpgraderewardsTicketsCount");

    Candidate candidate_;
    // The offer opens at most once a visit, and only after a level has been bought on it.
    bool IsUpgradeSuccess = false;
    bool IsShowUpgraderewards = false;
    int UpgraderewardsTicketsCount = 0;
    Tween feedbackGuard_;
};

}  // namespace tollivar
