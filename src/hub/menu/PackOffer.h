#pragma once

#include "hub/menu/MenuPopup.h"

namespace tollivar {

class AdOffer;
class MenuWallet;

// The card packs won in matches: taken, doubled by an ad, or dropped.
class PackOffer {
public:
    PackOffer(const Widget& menu, MenuWallet& wallet, AdOffer& ads);

    // Opens only when packs are waiting.
    void EnableGetAmazingCard();
    void DisableGetAmazingCard() const;

    MenuPopup Panel_GetAmazingCard;

private:
    void GetAmazingCards() const;
    void ShowRewardedADs_AmazingCard() const;
    void FinishedRewardedAD() const;

    MenuWallet& wallet_;
    AdOffer& ads_;
};

}  // namespace tollivar
