#pragma once

#include "engine/Routine.h"
#include "hub/menu/MenuPopup.h"
#include "hub/progress/LoginRules.h"

namespace tollivar {

class MenuWallet;
class PackOffer;

// The popups of the daily reward and of the five-day streak.
class LoginRewards {
public:
    LoginRewards(const Widget& menu, MenuWallet& wallet, PackOffer& packs);

    void EnableDailyrewards();

    // Opens the streak for a claim, or with the time still to wait.
    void EnableFiveDayrewards(bool waiting);
    void ClickDailyReward();
    void DisableFiveDayrewards() const;

    MenuPopup Panel_Dailyrewards;
    MenuPopup Panel_FiveDayrewards;

private:
    void GetDailyrewardsTickets();
    void DisableDailyrewards() const;

    void CheckFiveDayrewards();
    void ShowStreakDays();
    void SetFiveDayRewardWaitingTimeStatus(bool waiting, StreakWait wait);
    void GetFiveDayrewardsTickets();
    Routine CelebrateClaim(StreakPrize prize);
    void FiveDayrewardsTicketsAnim() const;
    Widget DayPicture(int day);
    Widget SuccessMark(int day);

    void TicketsAnimThenPacks() const;

    MenuWallet& wallet_;
    PackOffer& packs_;
    int DailyrewardsTicketsCount = 0;
};

}  // namespace tollivar
