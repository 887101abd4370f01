/*
 * Drives the popups behind the bag's buttons: leaderboards, letters and cheering tips. The
 * constructor connects the buttons inside each popup, and the public methods fill a popup with
 * current data from the save before or just after opening it. From there the player closes the
 * popup, goes on to another scene or has a score submitted to a leaderboard. No game data is kept
 * here between calls, so each opening reads the save afresh.
 */
#include "hub/menu/BagPopups.h"

#include "platform/Device.h"
#include "services/BoardIds.h"
#include "services/GooglePGS.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

BagPopups::BagPopups(const Widget& menu)
    : Panel_Leaderboard(menu, "Leaderboard"),
      Panel_Letter(menu, "Letter"),
      Panel_RootingForTips(menu, "RootingForTips") {
    Panel_Leaderboard.OnClick("Button_LeaderboardSingle", [] { ClickLeaderboards(false); });
    Panel_Leaderboard.OnClick("Button_LeaderboardOnline", [] { ClickLeaderboards(true); });
    Panel_Leaderboard.OnClick("Button_LeaderboardTheRichList", ClickLeaderboardsTheRichList);
    // Handlers that touch a popup capture this, so the object must stay where it is while the
    // buttons are in use.
    Panel_Leaderboard.OnClick("Button_LeaderboardClose", [this] { DisableLeaderboard(); });
    Panel_Letter.OnClick("Button_Letter_2020", GotoLetter2020);
    Panel_Letter.OnClick("Button_Letter_2024", GotoLetter2024);
    Panel_Letter.OnClick("Button_LetterClose", [this] { DisableLetter(); });
    Panel_RootingForTips.OnClick("Button_RootingFor", RootingForClick);
    Panel_RootingForTips.OnClick("Button_RootingForTipsClose", [this] { DisableRootingForTips(); });
}

void BagPopups::ClickLeaderboard() {
    Play(SFXType::Tap);
    // The check comes after the sound here, so a tap on an open leaderboard is heard but changes
    // nothing.
    if (Panel_Leaderboard.IsOpen()) return;
    const int played = PlayerPrefsHelper::LoadSelectedCandidateID();
    Panel_Leaderboard.Panel().Set("candidateName", CandidateManager::StrCandidateNameArray.at(played));
    Panel_Leaderboard.Open();
}

void BagPopups::DisableLeaderboard() const {
    Play(SFXType::Close);
    Panel_Leaderboard.Hide();
}

void BagPopups::ClickLeaderboards(bool online) {
    Analytics::DesignEvent(online ? "Leaderboards:Click:Online" : "Leaderboards:Click:Single");
    const Candidate played = CandidateManager::GetSelectedCandidate();
    // The score and the board must be chosen by the same flag: online wins go to the candidate's
    // online board, the other wins to its single-player board.
    GooglePGS::instance->SubmitScoreWithShowLeaderboardUI(online ? played.onlinewin : played.win,
                                                          BoardIds::Wins(played.id, online));
}

void BagPopups::ClickLeaderboardsTheRichList() {
    GooglePGS::instance->SubmitScoreWithShowLeaderboardUI(PlayerPrefsHelper::LoadTicket(), BoardIds::RichList());
}

void BagPopups::EnableLetter() {
    // Returning early also keeps a repeated tap from logging a second open event.
    if (Panel_Letter.IsOpen()) return;
    Play(SFXType::Tap);
    Panel_Letter.Open();
    // A letter's button works once the letter has been read; until then its image is shown
    // instead. With 2020 read and 2024 unread, the first button is usable without its image, and
    // the second is disabled with its image showing.
    for (const auto& [year, isRead] :
         {std::pair{2020, PlayerPrefsHelper::LoadIsReadLetter()}, {2024, PlayerPrefsHelper::LoadIsReadLetter2024()}}) {
        Button(Panel_Letter.Find(QString("Button_Letter_%1").arg(year))).SetInteractable(isRead);
        Panel_Letter.Find(QString("Image_Letter_%1").arg(year)).SetShown(!isRead);
    }
    Analytics::DesignEvent("Letter:Open");
}

void BagPopups::DisableLetter() const {
    Play(SFXType::Tap);
    Panel_Letter.Hide();
    Analytics::DesignEvent("Letter:Close");
}

void BagPopups::GotoLetter2020() {
    TapTo("Letter");
}

void BagPopups::GotoLetter2024() {
    TapTo("Letter2024");
}

void BagPopups::GotoLetter() {
    Play(SFXType::Tap);
    // For an unread letter the tap is heard but the scene stays.
    if (PlayerPrefsHelper::LoadIsReadLetter()) Game::LoadScene("Letter");
}

void BagPopups::EnableRootingForTips() {
    if (Panel_RootingForTips.IsOpen()) return;
    Panel_RootingForTips.ShowCandidate("Image_Figure", "cheer");
    // The network is checked at opening, so a change of connection shows the next time the popup
    // is opened.
    Button(Panel_RootingForTips.Find("Button_RootingFor")).SetInteractable(Device::IsNetworkReachable());
    Panel_RootingForTips.Open();
}

void BagPopups::RootingForClick() {
    Game::LoadScene("RootingFor");
}

}  // namespace tollivar
