/*
 * Runs the upgrade list: it fills the tiles, turns a tap into an action that fits the candidate's
 * lock state, and picks the scene that Back leads to. A tap waits briefly before Choose looks at
 * the state and opens the card, offers an ad or shakes the tile. A finished ad unlocks the
 * candidate and opens the card as a tap on an unlocked tile would. The letter's progress lives in
 * two saved flags, which are written on entry and read on the way out.
 */
#include "hub/upgrade/UpgradeManager.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr int kSecondLetterLevel = 25;
constexpr float kSlideSeconds = 0.55f;
// A fiftieth of a second, 0.02, between one child and the next.
constexpr float kSlideStagger = 1.0f / 50;

void OpenCardOf(int id) {
    // LoadScene is given no candidate, so the id goes through the saved preferences and must be
    // written before the scene changes.
    PlayerPrefsHelper::SaveSelectedCandidateID_UpgradeDetail(id);
    Game::LoadScene("UpgradeDetail");
}

}  // namespace

void UpgradeManager::Start() {
    // Comes before the loop, so that the tiles are drawn with the lock flags it leaves behind.
    CandidateManager::UnlockAllHiddenCandidate();
    Ticket.SetNumber(PlayerPrefsHelper::LoadTicket());
    for (const UpgradeItemReceiver& item : CandidateItemArray) {
        item.Init(CandidateManager::GetCandidate(item.ID), CandidateManager::GetCandidateDefaultValue(item.ID));
        // The id is copied into the handler, which runs long after the loop variable is gone.
        item.Button_Candidate.OnClick([this, id = item.ID] { CandidatetBtnClick(id); });
    }
    Btn_Back.OnClick(BackClick);
    SlideIn(Panel_Main.Find("Panel").Children(), kSlideSeconds, kSlideStagger);
    PopIn(Btn_Back);
    CheckCandidateLevelForLetter2024();
}

void UpgradeManager::CandidatetBtnClick(int id) {
    Play(SFXType::Tap);
    // The handle is kept so that a tap still waiting can be cancelled when an ad opens.
    pendingTaps_.push_back(After(kQuickSeconds, [this, id] { Choose(id); }));
}

void UpgradeManager::BackClick() {
    // Due means enabled and not yet read. Enabled and unread leads to the letter; not enabled, or
    // already read, leads to the menu.
    const bool isLetterDue = PlayerPrefsHelper::LoadIsLetterEnable2024() && !PlayerPrefsHelper::LoadIsReadLetter2024();
    TapTo(isLetterDue ? "Letter2024" : "Menu");
}

void UpgradeManager::CheckCandidateLevelForLetter2024() {
    // Once either flag is set there is nothing left to decide, and the levels are not checked.
    if (PlayerPrefsHelper::LoadIsLetterEnable2024() || PlayerPrefsHelper::LoadIsReadLetter2024()) return;
    if (CandidateManager::IsAllCandidateArrivedatLevel(kSecondLetterLevel)) {
        PlayerPrefsHelper::SaveIsLetterEnable2024(true);
    }
}

void UpgradeManager::Choose(int id) {
    const CandidatetDefaultValue CandidatetDefault = CandidateManager::GetCandidateDefaultValue(id);
    // The state is read when the delay has passed, not at the tap, so a change in between counts.
    switch (LockStateOf(CandidateManager::GetCandidate(id), CandidatetDefault)) {
        case LockState::Unlocked: OpenCardOf(id); break;
        case LockState::WatchAd: ShowRewardedADs(id); break;
        // The id also serves as the index into the tile array, so the tiles must stand in the
        // order of their candidates' ids. An id outside the array throws.
        case LockState::FifthDay: CannotUnlockAnim(id); break;
        case LockState::Locked: break;
    }
}

void UpgradeManager::ShowRewardedADs(int UnlockID) {
    // The callback holds only the id and calls a static method, so it needs no member of this
    // scene when the ad ends.
    if (ads_.Show([UnlockID] { FinishedRewardedAD(UnlockID); })) {
        // The scene stands still under the ad, so the rest of a double tap would start another as soon as it is closed.
        for (const Tween& tap : std::exchange(pendingTaps_, {})) tap.Kill();
    }
    // Sent whether or not Show returned true, so it counts requests rather than ads shown.
    Analytics::DesignEvent("UnlockCandidate:WatchADs:Click");
}

void UpgradeManager::FinishedRewardedAD(int UnlockID) {
    UnlockHiddenCandidateByADs(UnlockID);
    Analytics::DesignEvent("UnlockCandidate:WatchADs:Complete");
    Analytics::DesignEvent("WatchAds:UnlockCandidate");
}

void UpgradeManager::UnlockHiddenCandidateByADs(int UnlockID) {
    // Unlocks before the card opens, so the next scene finds the candidate unlocked.
    CandidateManager::UnlockCandidate(UnlockID);
    OpenCardOf(UnlockID);
}

}  // namespace tollivar
