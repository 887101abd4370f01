/*
 * Leads from the play button into a single or an online match. A begun match is marked by
 * isGameStart in the shared SelectedCandidate; single mode asks first if it can be continued,
 * while the online modes drop it without asking. Each drop goes through DropSavedMatch, which
 * changes the shared copy and the store together.
 */
#include "hub/menu/ModeChoice.h"

#include "hub/progress/MenuRules.h"
#include "match/game/GamesManager.h"
#include "platform/Device.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

ModeChoice::ModeChoice(const Widget& menu, Candidate& selected)
    : Panel_Mode(menu, "Mode"), Panel_Continue(menu, "Continue"), SelectedCandidate(selected) {
    Panel_Mode.OnClick("Button_ModeSingle", [this] { ClickSingleMode(); });
    Panel_Mode.OnClick("Button_ModeOnline", [this] { ClickOnlineMode(); });
    Panel_Mode.OnClick("Button_ModeOnlineWithFriend", [this] { ClickOnlineWithFriendMode(); });
    Panel_Mode.OnClick("Button_ModeProfile", GotoProfile);
    Panel_Mode.OnClick("Button_ModeClose", [this] { DisableMode(); });
    Panel_Continue.OnClick("Button_Continue", ContinueClick);
    Panel_Continue.OnClick("Button_Restart", [this] { RestartClick(); });
    Panel_Continue.OnClick("Button_ContinueClose", [this] { Panel_Continue.Hide(); });
}

void ModeChoice::PlayClick() {
    Play(SFXType::Tap);
    Panel_Mode.OpenShielding("Button_ModeProfile");
    Analytics::DesignEvent("Mode:Open");
    // Asked anew at each opening, so the online and profile buttons follow the connection.
    const bool isReachable = Device::IsNetworkReachable();
    SetUsable(Panel_Mode.Find("Button_ModeOnline"), isReachable);
    SetUsable(Panel_Mode.Find("Button_ModeProfile"), isReachable);
    Panel_Mode.Find("Image_ModeOnlineMaintenance").SetShown(!isReachable);
    Panel_Mode.Find("Text_SavedMatch").SetShown(CanContinue(SelectedCandidate));
}

void ModeChoice::ClickSingleMode() {
    Play(SFXType::Tap);
    Panel_Mode.Hide();
    if (CanContinue(SelectedCandidate)) {
        EnableContinue();
    } else if (SelectedCandidate.isGameStart) {
        // A match that was begun but cannot be continued is dropped without a question, so its
        // mark does not stay in the store.
        RestartClick();
    } else {
        Game::LoadScene("Game");
    }
    Analytics::DesignEvent("Mode:Single");
}

void ModeChoice::StartOnline(const QString& scene, const QString& event) {
    DropSavedMatch();
    Panel_Mode.Hide();
    // A blank nickname, even one of spaces only, leads to the profile editor instead; the event
    // still names the chosen mode.
    TapTo(PlayerPrefsHelper::LoadNickname().trimmed().isEmpty() ? "ProfileEdit" : scene);
    Analytics::DesignEvent(event);
}

void ModeChoice::GotoProfile() {
    TapTo("Profile");
    Analytics::DesignEvent("Mode:Profile");
}

void ModeChoice::DisableMode() const {
    Play(SFXType::Close);
    Panel_Mode.Hide();
    Analytics::DesignEvent("Mode:Close");
}

void ModeChoice::EnableContinue() {
    const int days = SelectedCandidate.remainingNumberofDays;
    // 3 days left fill the first text; 0 or fewer choose the second, which has no number.
    Text(Panel_Continue.Find("Text_RemainingDays"))
        .SetText(days > 0 ? QString("離投票日\n還有 %1 天").arg(days) : "票都拉完了\n就等開票！");
    Panel_Continue.ShowCandidate("Image_Figure", "portrait");
    Panel_Continue.Open();
}

void ModeChoice::ContinueClick() {
    // Set before the scene changes; MenuManager::Start clears it on the next visit to the menu.
    GamesManager::IsContinue = true;
    TapTo("Game");
}

void ModeChoice::RestartClick() {
    DropSavedMatch();
    Panel_Continue.Hide();
    TapTo("Game");
}

void ModeChoice::DropSavedMatch() {
    SelectedCandidate.isGameStart = false;
    // Saves the whole candidate, not just the mark, so SelectedCandidate must be up to date by
    // then.
    PlayerPrefsHelper::SaveCandidate(SelectedCandidate.id, SelectedCandidate);
}

}  // namespace tollivar
