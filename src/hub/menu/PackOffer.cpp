/*
 * Offers the card packs waiting in PlayerPrefs through a single popup. The stored count carries
 * the state: opening reads it, taking pays it out through the wallet, and both taking and closing
 * set it back to 0, so an offer that was dealt with does not open again. The ad route has no
 * payment of its own: it doubles the stored count and then takes the packs in the usual way.
 */
#include "hub/menu/PackOffer.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "hub/menu/MenuWallet.h"
#include "services/AdOffer.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

PackOffer::PackOffer(const Widget& menu, MenuWallet& wallet, AdOffer& ads)
    : Panel_GetAmazingCard(menu, "GetAmazingCard"), wallet_(wallet), ads_(ads) {
    Panel_GetAmazingCard.OnClick("Button_GetAmazingCardGet", [this] { GetAmazingCards(); });
    Panel_GetAmazingCard.OnClick("Button_GetAmazingCardrWatchADs", [this] { ShowRewardedADs_AmazingCard(); });
    Panel_GetAmazingCard.OnClick("Button_GetAmazingCardClose", [this] { DisableGetAmazingCard(); });
}

void PackOffer::EnableGetAmazingCard() {
    MenuPopup& popup = Panel_GetAmazingCard;
    const int packs = PlayerPrefsHelper::LoadNewAmazingCardCount();
    if (popup.IsOpen() || packs <= 0) return;
    const bool isSingle = packs == 1;
    Text(popup.Find("Text_GetAmazingCard"))
        .SetText(isSingle ? "選戰辛苦啦!\n為你送上一包驚奇包!" : "超幸運!\n意外獲得兩包驚奇包");
    popup.Find("Image_AmazingCardSingle").SetShown(isSingle);
    popup.Find("Image_AmazingCardDouble").SetShown(!isSingle);
    popup.OpenShielding("Button_GetAmazingCardClose");
    ads_.DimUntilLoaded(popup.Find("Button_GetAmazingCardrWatchADs"));
}

void PackOffer::GetAmazingCards() const {
    Play(SFXType::Tap);
    Panel_GetAmazingCard.Hide();
    // The count is read before the next line clears it; the other way round the wallet would be
    // paid for 0 packs.
    wallet_.PayPacks(PlayerPrefsHelper::LoadNewAmazingCardCount());
    PlayerPrefsHelper::SaveNewAmazingCardCount(0);
    Analytics::DesignEvent("AmazingCard:GetMenu:Get");
}

void PackOffer::DisableGetAmazingCard() const {
    Play(SFXType::Close);
    Panel_GetAmazingCard.Hide();
    PlayerPrefsHelper::SaveNewAmazingCardCount(0);
    Analytics::DesignEvent("AmazingCard:GetMenu:Close");
}

void PackOffer::ShowRewardedADs_AmazingCard() const {
    Play(SFXType::Tap);
    // Nothing is paid yet: the popup and the stored count stay as they are until the ad calls
    // back.
    ads_.Show([this] { FinishedRewardedAD(); });
    Analytics::DesignEvent("AmazingCard:GetMenu:WatchADs:Click");
}

void PackOffer::FinishedRewardedAD() const {
    // Multiplied in 64 bits and capped at INT_MAX, so a large count cannot overflow: 1 becomes 2,
    // 2 becomes 4.
    const std::int64_t doubled = 2LL * PlayerPrefsHelper::LoadNewAmazingCardCount();
    PlayerPrefsHelper::SaveNewAmazingCardCount(static_cast<int>(std::min<std::int64_t>(doubled, INT_MAX)));
    // Pays whatever count is stored, so it has to follow the save.
    GetAmazingCards();
    Analytics::DesignEvent("AmazingCard:GetMenu:WatchADs:Complete");
    Analytics::DesignEvent("WatchAds:AmazingCard");
}

}  // namespace tollivar
