/*
 * Lets the player choose how many card packs to give away and takes them from the saved count on
 * submission. Every change of the choice goes through Choose, which works out what is left from
 * the stored count and redraws both numbers and both buttons. Submitting waits briefly, then
 * lowers the count, commits the store and puts the old count and choice back if that fails. While
 * a submission runs, the handlers return early, so the choice cannot change under it.
 */
#include "collections/packs/AmazingCardEditManager.h"

#include "engine/Game.h"
#include "platform/PreferenceStore.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Motions.h"

namespace tollivar {
namespace {

constexpr float kDimmedAlpha = 0.25f;

}  // namespace

void AmazingCardEditManager::Start() {
    OnClick("Button_AmazingCardAdd", &AmazingCardEditManager::AmazingCardAdd);
    OnClick("Button_AmazingCardLess", &AmazingCardEditManager::AmazingCardLess);
    OnClick("Button_Update", &AmazingCardEditManager::SumbitUpdate);
    OnClick("Button_Back", &AmazingCardEditManager::BackClick);

    Root().Set("candidate", PlayerPrefsHelper::LoadSelectedCandidateID());
    Choose(0);
    PopupEntrance(Panel_AmazingCardEditItem, Panel_AmazingCardEditItem);
    controls_.Enter();
}

void AmazingCardEditManager::AmazingCardAdd() {
    // With 3 packs held and 3 chosen, nothing is left and a further tap does nothing.
    if (controls_.IsSubmitting() || AmazingCardCountTemp <= 0) return;
    Choose(AmazingCardAddValue + 1);
    controls_.MarkEdited();
}

void AmazingCardEditManager::AmazingCardLess() {
    if (controls_.IsSubmitting() || AmazingCardAddValue <= 0) return;
    Choose(AmazingCardAddValue - 1);
    controls_.HideStatus();
    // Back at zero there is nothing to submit, so the edited mark and the submit button go; above
    // zero both stay.
    if (AmazingCardAddValue > 0) return;
    controls_.ClearEdited();
    controls_.HideSubmitButton();
}

// Leaves the stored count untouched. With 5 held, Choose(2) shows 2 chosen and 3 left.
void AmazingCardEditManager::Choose(int packs) {
    AmazingCardAddValue = packs;
    AmazingCardCountTemp = PlayerPrefsHelper::LoadAmazingCardCount() - packs;

    Text_AmazingCardAddValue.SetNumber(AmazingCardAddValue);
    Text_AmazingCardTotalCount.SetNumber(AmazingCardCountTemp);
    SetBusy(Button_AmazingCardAdd, AmazingCardCountTemp <= 0, kDimmedAlpha);
    SetBusy(Button_AmazingCardLess, AmazingCardAddValue <= 0, kDimmedAlpha);
}

void AmazingCardEditManager::BackClick() {
    if (!controls_.IsSubmitting() && !controls_.RemindOfEdits()) Game::LoadScene("Profile");
}

void AmazingCardEditManager::SumbitUpdate() {
    if (controls_.IsSubmitting()) return;
    // Submitting nothing shakes the number and never starts a submission.
    if (AmazingCardAddValue == 0) {
        RefusalShake(Text_AmazingCardAddValue);
        return;
    }
    controls_.BeginSubmission();
    After(kQuickSeconds, [this] { FinishUpdate(); });
}

void AmazingCardEditManager::FinishUpdate() {
    // Both values must be read before the reset below, which lowers the stored count and zeroes
    // the choice.
    const int held = PlayerPrefsHelper::LoadAmazingCardCount();
    const int chosen = AmazingCardAddValue;
    ResetAmazingCard_Success();
    const bool isSaved = PreferenceStore::instance->Commit();
    if (!isSaved) {
        // Or the store's next attempt would take the packs after the player was told that it had failed.
        PlayerPrefsHelper::SaveAmazingCardCount(held);
        // This comes after the old count is back, because Choose reads it: with 5 held and 2
        // chosen, the screen again shows 2 and 3.
        Choose(chosen);
    }
    controls_.EndSubmission(isSaved);
    // Nothing is chosen any more, so there is nothing left to give away.
    if (isSaved) controls_.HideSubmitButton();
}

void AmazingCardEditManager::ResetAmazingCard_Success() {
    // The packs are taken first, since Choose(0) clears the very number that says how many.
    PlayerPrefsHelper::LessAmazingCardCount(AmazingCardAddValue);
    Choose(0);
}

}  // namespace tollivar
