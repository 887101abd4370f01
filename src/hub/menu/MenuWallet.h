#pragma once

#include "engine/View.h"
#include "ui/RunningCount.h"

namespace tollivar {

// The counters of tickets and card packs, and the rewards that fly to them. A count always runs to what is stored.
class MenuWallet : public View {
public:
    using View::View;

    void ShowStored();

    // Celebrates tickets that are already stored. The result completes when the counter is at rest.
    Tween LoginTicketsAnim();
    // These store the reward as well.
    void ChallengeTicketsAnim(int tickets);
    void ChallengeAmazingCardAnim(int packs) { PayPacks(packs); }
    void PayPacks(int packs);

private:
    Tween FlyTickets(int count, float secondsEach);
    void AddTicketItem(float delay, float duration) const;
    void AddAmazingCardItem(float delay, float duration) const;

    Widget Image_TotalTicket = Find("Image_TotalTicket");
    Widget Panel_Bag = Find("Panel_Bag");
    RunningCount Text_TotalTicket = Find("Text_TotalTicket");
    RunningCount Text_AmazingCardCount = Find("Text_AmazingCardCount");
};

}  // namespace tollivar
