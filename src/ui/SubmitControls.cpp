/*
 * Drives the cycle of editing, reminding and submitting. An edit sets the flag that lets Back
 * remind the player; a submission marks both buttons busy until its end, and either outcome clears
 * the flag.
 */
#include "ui/SubmitControls.h"

#include "ui/Motions.h"

namespace tollivar {
namespace {

constexpr auto Sprite_Updateing = "Status/busy";
constexpr auto Sprite_UpdateSuccess = "Status/success";
constexpr auto Sprite_UpdateFailure = "Status/failure";

constexpr float kBusyAlpha = 0.35f;
constexpr float kSubmitButtonDelay = 0.15f;
constexpr float kReminderPunch = 0.5f;
constexpr float kReminderSeconds = 0.5f;
constexpr int kReminderVibrations = 3;

}  // namespace

void SubmitControls::Enter() const {
    HideSubmitButton();
    HideStatus();
    PopIn(Button_Back);
}

void SubmitControls::MarkEdited() {
    HideStatus();
    IsNeedUpdateTips = true;
    // Later edits find the button shown and do not replay its entrance.
    if (!Button_Update.IsShown()) PopIn(Button_Update, kSubmitButtonDelay);
}

bool SubmitControls::RemindOfEdits() {
    if (!IsNeedUpdateTips) return false;
    // The exchange lets the first call start the punch and its timer. Another tap within those 0.5
    // s still gives true, so Back stays, but starts nothing new.
    if (std::exchange(IsUpdateBtnAnim, true)) return true;
    Button_Update.PunchScale(kReminderPunch, kReminderSeconds, kReminderVibrations);
    // Timed apart from the punch, which a submission or a new pop-in of the button cuts short.
    After(kReminderSeconds, [this] { IsUpdateBtnAnim = IsNeedUpdateTips = false; });
    return true;
}

void SubmitControls::BeginSubmission() {
    SetSubmitting(true, Sprite_Updateing);
}

void SubmitControls::EndSubmission(bool hasSucceeded) {
    ClearEdited();
    SetSubmitting(false, hasSucceeded ? Sprite_UpdateSuccess : Sprite_UpdateFailure);
}

void SubmitControls::SetSubmitting(bool isSubmitting, const QString& statusSprite) {
    iSUpdateing = isSubmitting;
    for (const Button& button : {Button_Back, Button_Update}) SetBusy(button, isSubmitting, kBusyAlpha);
    Image_Status.SetSprite(statusSprite);
    Image_Status.Show();
}

}  // namespace tollivar
