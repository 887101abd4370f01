/*
 * Shows the menu's one-time popups one after another. RunChain asks TakeLinkAfterIntro for the
 * first link, and closing a popup by its button leads on: the new badge asks
 * TakeLinkAfterNewBadge, while rating, fundraising and promotion go straight to the packs. Acting
 * on an offer instead of closing it ends the chain. What has been shown or answered is stored in
 * the preferences.
 */
#include "hub/menu/MenuPrompts.h"

#include "hub/menu/LoginRewards.h"
#include "hub/menu/PackOffer.h"
#include "platform/Device.h"
#include "services/Links.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

MenuPrompts::MenuPrompts(const Widget& menu, LoginRewards& logins, PackOffer& packs)
    : Panel_NewBadge(menu, "NewBadge"),
      Panel_Rate(menu, "Rate"),
      Panel_Fundraising(menu, "Fundraising"),
      Panel_Promotion(menu, "Promotion"),
      logins_(logins),
      packs_(packs),
      Button_Promotion(menu.Find("Button_Promotion")) {
    Panel_NewBadge.OnClick("Button_NewBadgeGoto", GotoBadge);
    Panel_NewBadge.OnClick("Button_NewBadgeClose", [this] { DisableNewBadge(); });
    Panel_Rate.OnClick("Button_RateSubmit", [this] { SubmitRate(); });
    Panel_Rate.OnClick("Button_RateClose", [this] { DisableRate(); });
    Panel_Fundraising.OnClick("Button_FundraisingSubmit", [this] { SubmitFundraising(); });
    Panel_Fundraising.OnClick("Button_FundraisingClose", [this] { DisableFundraising(); });
    Panel_Promotion.OnClick("Button_PromotionClose", [this] { DisablePromotion(); });
    // The button is gone once the promotion has been opened, in this visit or an earlier one.
    Button_Promotion.SetShown(!PlayerPrefsHelper::LoadIsPromotionReaded());
}

void MenuPrompts::RunChain() {
    // Popups can already be open when the intro ends: Start may open the new badge, and a tap on
    // its button opens the promotion.
    Open(TakeLinkAfterIntro({.newBadge = Panel_NewBadge.IsOpen(),
                             .fundraising = Panel_Fundraising.IsOpen(),
                             .promotion = Panel_Promotion.IsOpen(),
                             .fiveDayrewards = logins_.Panel_FiveDayrewards.IsOpen()}));
}

void MenuPrompts::Open(ChainLink link) {
    switch (link) {
        case ChainLink::None: return;
        case ChainLink::Rate: Panel_Rate.ShowCandidate("Image_CandidatetsIcon_Rate", "icon"); return Panel_Rate.Open();
        case ChainLink::Fundraising:
            // Tells the popup whether there is a link to open; an empty URL gives false.
            Panel_Fundraising.Panel().Set("hasLink", !Links::instance->FundraisingURL.isEmpty());
            return Panel_Fundraising.Open();
        case ChainLink::Dailyrewards: return logins_.EnableDailyrewards();
        case ChainLink::FiveDayrewards: return logins_.EnableFiveDayrewards(false);
        case ChainLink::Packs: return packs_.EnableGetAmazingCard();
    }
}

void MenuPrompts::EnableNewBadge() {
    if (!PlayerPrefsHelper::LoadIsGetNewBadge()) return;
    Panel_NewBadge.ShowCandidate("Image_Figure", "cheer");
    Panel_NewBadge.Open();
    // Cleared on showing, not on closing, so the badge is not announced again whichever way the
    // popup goes, even by OnBack, which only hides it.
    PlayerPrefsHelper::SaveIsGetNewBadge(false);
}

void MenuPrompts::GotoBadge() {
    TapTo("BadgeList");
    Analytics::DesignEvent("Badge:GetNewBadge:Goto");
}

void MenuPrompts::DisableNewBadge() {
    Play(SFXType::Close);
    Panel_NewBadge.Hide();
    Analytics::DesignEvent("Badge:GetNewBadge:Close");
    Open(TakeLinkAfterNewBadge());
}

void MenuPrompts::SubmitRate() const {
    Analytics::DesignEvent("Rate:Open");
    Device::OpenURL("market://details?id=" + Device::AppId());
    // Stored on leaving for the store page, whether or not a rating follows; DisableRate stores
    // nothing.
    PlayerPrefsHelper::SaveRate(true);
    Panel_Rate.Hide();
    Play(SFXType::Tap);
}

void MenuPrompts::DisableRate() const {
    Panel_Rate.Hide();
    Analytics::DesignEvent("Rate:Close");
    packs_.EnableGetAmazingCard();
    Play(SFXType::Tap);
}

void MenuPrompts::SubmitFundraising() const {
    Play(SFXType::Tap);
    Analytics::DesignEvent("Fundraising:Open");
    Device::OpenURL(Links::instance->FundraisingURL);
    PlayerPrefsHelper::SaveIsFundraisingReaded(true);
    Panel_Fundraising.Hide();
}

void MenuPrompts::DisableFundraising() const {
    Play(SFXType::Close);
    Panel_Fundraising.Hide();
    Analytics::DesignEvent("Fundraising:Close");
    packs_.EnableGetAmazingCard();
}

void MenuPrompts::EnablePromotion() {
    if (PlayerPrefsHelper::LoadIsPromotionReaded()) return;
    Panel_Promotion.Open();
    // Marked as read on opening, so the guard above turns later calls away.
    PlayerPrefsHelper::SaveIsPromotionReaded(true);
    Button_Promotion.Hide();
}

void MenuPrompts::DisablePromotion() const {
    Play(SFXType::Close);
    Panel_Promotion.Hide();
    packs_.EnableGetAmazingCard();
}

}  // namespace tollivar
