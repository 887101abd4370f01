/*
 * Holds the parts of the menu as members and wires them to one another by reference. Members are
 * constructed in the order of their declarations, so a part must stand below those it is given:
 * wallet_ and ads_ come before packs_, and logins_ and packs_ before prompts_.
 */
#pragma once

#include "hub/menu/BagPopups.h"
#include "hub/menu/ChallengeManager.h"
#include "hub/menu/LoginRewards.h"
#include "hub/menu/MenuBag.h"
#include "hub/menu/MenuFront.h"
#include "hub/menu/MenuPrompts.h"
#include "hub/menu/MenuSettings.h"
#include "hub/menu/MenuWallet.h"
#include "hub/menu/ModeChoice.h"
#include "hub/menu/PackOffer.h"
#include "services/AdOffer.h"

namespace tollivar {

// The hub between matches. It sets the screen up from the save, and hands each button to the part that serves it.
class MenuManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override;

private:
    void BindButtons();
    void ShowStatusLine() const;

    static void UpgradeClick();
    static void CollectClick();
    static void GotoAmazingCard();
    static void ClickCheer();

    void EnableExit();
    void DisableExit() const;
    static void ExitGame();

    // Holds no loaded candidate until the end of Start. modes_ keeps a reference to it, so a match
    // dropped there changes this copy too.
    Candidate SelectedCandidate;
    AdOffer ads_;
    MenuFront front_{Root()};
    MenuBag bag_{Root()};
    MenuWallet wallet_{Root()};
    PackOffer packs_{Root(), wallet_, ads_};
    LoginRewards logins_{Root(), wallet_, packs_};
    MenuPrompts prompts_{Root(), logins_, packs_};
    ChallengeManager challenges_{front_, wallet_, ads_};
    ModeChoice modes_{Root(), SelectedCandidate};
    MenuSettings settings_{Root()};
    BagPopups bagPopups_{Root()};
    MenuPopup Panel_Exit{Root(), "Exit"};
};

}  // namespace tollivar
