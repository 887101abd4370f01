#pragma once

#include "hub/menu/MenuPopup.h"
#include "hub/progress/PopupChain.h"

namespace tollivar {

class LoginRewards;
class PackOffer;

// Runs the chain of one-time popups, and holds those that only announce or ask something.
class MenuPrompts {
public:
    MenuPrompts(const Widget& menu, LoginRewards& logins, PackOffer& packs);

    void EnableNewBadge();
    void RunChain();
    void EnablePromotion();
    void DisableFundraising() const;

    MenuPopup Panel_NewBadge;
    MenuPopup Panel_Rate;
    MenuPopup Panel_Fundraising;
    MenuPopup Panel_Promotion;

private:
    void Open(ChainLink link);

    static void GotoBadge();
    void DisableNewBadge();
    void SubmitRate() const;
    void DisableRate() const;
    void SubmitFundraising() const;
    void DisablePromotion() const;

    LoginRewards& logins_;
    PackOffer& packs_;
    Widget Button_Promotion;
};

}  // namespace tollivar
