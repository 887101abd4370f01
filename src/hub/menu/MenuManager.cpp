/*
 * Sets the menu up from the stored state, then routes taps and the back action to the parts. Start
 * binds the buttons, starts the intro and goes on at once with the unlocks, the badge and the
 * counters; only the chain of popups waits for the intro to end. OnBack closes at most one popup a
 * press, and asks about leaving when it finds none of those it checks open.
 */
#include "hub/menu/MenuManager.h"

#include "hub/progress/BadgeRules.h"
#include "hub/progress/Collected.h"
#include "hub/progress/MenuRules.h"
#include "match/game/GamesManager.h"
#include "platform/Device.h"
#include "services/AssetBundleLoader.h"
#include "state/CandidateManager.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr int kFreeCandidate = 7;

// Tells an absent list, NULL, from an empty one, 0.
QString SizeOf(const BundleCache::Questions& list) {
    return list ? QString::number(list->size()) : "NULL";
}

}  // namespace

void MenuManager::Start() {
    BindButtons();
    front_.ShowCandidates(CandidateManager::GetSelectedCandidate());
    // The badge popup may open below while the intro still plays; RunChain then finds it open.
    front_.PlayIntro().Then([this] { prompts_.RunChain(); });

    CandidateManager::UnlockAllHiddenCandidate();
    CheckBadge();
    prompts_.EnableNewBadge();
    front_.ShowTotalTips(LoadTotalTipsCount());
    RepairCandidatesAfterUpdate();
    ShowStatusLine();
    wallet_.ShowStored();
    RefreshEnergy();
    // ContinueClick sets this for one match; it is cleared here so that it does not carry over
    // into the next one started from the menu.
    GamesManager::IsContinue = false;
    CandidateManager::UnlockCandidate(kFreeCandidate);
    front_.ShowSnow();
    Button(Find("Btn_Cheer")).SetInteractable(Device::IsNetworkReachable());

    // Read last, so that saving it cannot undo the repair or an unlock.
    SelectedCandidate = CandidateManager::GetSelectedCandidate();
}

void MenuManager::BindButtons() {
    OnClick("Btn_Play", [this] { modes_.PlayClick(); });
    OnClick("Btn_Upgrade", UpgradeClick);
    OnClick("Btn_Challenge", [this] { challenges_.EnableChallenge(); });
    OnClick("Btn_Collect", CollectClick);
    OnClick("Btn_Cheer", ClickCheer);
    OnClick("Btn_DailyReward", [this] { logins_.ClickDailyReward(); });
    OnClick("Button_Setting", [this] { settings_.ClickSetting(); });
    OnClick("Btn_Bag", [this] { bag_.ClickBag(); });
    OnClick("Button_AmazingCard", GotoAmazingCard);
    OnClick("Button_Leaderboard", [this] { bagPopups_.ClickLeaderboard(); });
    OnClick("Button_Letter", [this] { bagPopups_.EnableLetter(); });
    OnClick("Button_RootingForTips", [this] { bagPopups_.EnableRootingForTips(); });
    OnClick("Button_Promotion", [this] { prompts_.EnablePromotion(); });
    // Recorded before the popup is made, since MenuPopup attaches its handlers only when it makes
    // the panel.
    Panel_Exit.OnClick("Button_ExitClose", [this] { DisableExit(); });
    Panel_Exit.OnClick("Button_ExitGame", ExitGame);
}

void MenuManager::ShowStatusLine() const {
    if (!AssetBundleLoader::instance->IsBundleLoaded) return;
    // With 120 normal questions and no event list, the text ends in Q:120E:NULL.
    Text(Find("Text_Loading"))
        .SetText(QString("o58h2lb1Q:%1E:%2")
                     .arg(SizeOf(AssetBundleLoader::NormalQuizList()), SizeOf(AssetBundleLoader::EventQuizList())));
}

void MenuManager::OnBack() {
    // These only hide: no sound, no event, and the chain of popups ends.
    for (const MenuPopup* popup : {&modes_.Panel_Mode, &prompts_.Panel_NewBadge, &prompts_.Panel_Rate, &Panel_Exit,
                                   &logins_.Panel_Dailyrewards, &modes_.Panel_Continue}) {
        if (popup->IsOpen()) return popup->Hide();
    }
    // These close through their own methods, which may do more than hide: DisableFundraising also
    // logs the event and offers the packs next.
    if (packs_.Panel_GetAmazingCard.IsOpen()) return packs_.DisableGetAmazingCard();
    if (prompts_.Panel_Fundraising.IsOpen()) return prompts_.DisableFundraising();
    if (logins_.Panel_FiveDayrewards.IsOpen()) return logins_.DisableFiveDayrewards();
    if (bagPopups_.Panel_Leaderboard.IsOpen()) return bagPopups_.DisableLeaderboard();
    if (settings_.Panel_Setting.IsOpen()) return settings_.DisableSetting();
    if (challenges_.Panel_Challenge.IsOpen()) return challenges_.Close();
    // Panel_Exit is in the list above, so a second press takes the question away again instead of
    // leaving.
    EnableExit();
}

void MenuManager::UpgradeClick() {
    TapTo("Upgrade");
}

void MenuManager::CollectClick() {
    TapTo("CollectMenu");
}

void MenuManager::GotoAmazingCard() {
    TapTo("AmazingCardList");
}

void MenuManager::ClickCheer() {
    TapTo("RootingFor");
}

void MenuManager::EnableExit() {
    // Finding the picture makes the popup, so it can be set before the entrance starts.
    Panel_Exit.ShowCandidate("Image_CandidatetsIcon_Exit", "icon");
    Panel_Exit.Open();
}

void MenuManager::DisableExit() const {
    Play(SFXType::Tap);
    Panel_Exit.Hide();
}

void MenuManager::ExitGame() {
    Play(SFXType::Tap);
    Device::Quit();
}

}  // namespace tollivar
