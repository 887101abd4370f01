#include "collections/packs/AmazingCardEditManager.h"

#include "engine/Game.h"
#include "platform/PreferenceStore.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Motions.h"

namespace tollivar {
namespace {

constexpr auto Sprite_Updateing = "Status/busy";
constexpr auto Sprite_UpdateSuccess = "Status/success";
constexpr auto Sprite_UpdateFailure = "Status/failure";

constexpr float kDimmedAlpha = 0.25f;
constexpr float kBusyAlpha = 0.35f;
constexpr float kSubmitButtonDelay = 0.15f;
constexpr float kReminderSeconds = 0.5f;

void SetBright(const Button& button, bool isBright) {
    button.SetAlpha(isBright ? 1 : kDimmedAlpha);
    button.SetInteractable(isBright);
}

}  // namespace

void AmazingCardEditManager::Start() {
    OnClick("Button_AmazingCardAdd", &AmazingCardEditManager::AmazingCardAdd);
    OnClick("Button_AmazingCardLess", &AmazingCardEditManager::AmazingCardLess);
    OnClick("Button_Update", &AmazingCardEditManager::SumbitUpdate);
    OnClick("Button_Back", &AmazingCardEditManager::BackClick);

    Root().Set("candidate", PlayerPrefsHelper::LoadSelectedCandidateID());
    Choose(0);
    Button_Update.Hide();
    PopupEntrance(Panel_AmazingCardEditItem, Panel_AmazingCardEditItem);
    PopIn(Button_Back);
}

void AmazingCardEditManager::AmazingCardAdd() {
    if (iSUpdateing || AmazingCardCountTemp <= 0) return;
    Choose(AmazingCardAddValue + 1);
    if (!Button_Update.IsShown()) PopIn(Button_Update, kSubmitButtonDelay);
    IsNeedUpdateTips = true;
}

void AmazingCardEditManager::AmazingCardLess() {
    if (iSUpdateing || AmazingCardAddValue <= 0) return;
    Choose(AmazingCardAddValue - 1);
    if (AmazingCardAddValue == 0) Button_Update.Hide();
}

void AmazingCardEditManager::Choose(int packs) {
    AmazingCardAddValue = packs;
    AmazingCardCountTemp = PlayerPrefsHelper::LoadAmazingCardCount() - packs;
    if (packs == 0) IsNeedUpdateTips = false;

    Text_AmazingCardAddValue.SetNumber(AmazingCardAddValue);
    Text_AmazingCardTotalCount.SetNumber(AmazingCardCountTemp);
    SetBright(Button_AmazingCardAdd, AmazingCardCountTemp > 0);
    SetBright(Button_AmazingCardLess, AmazingCardAddValue > 0);
    Image_Status.Hide();
}

void AmazingCardEditManager::BackClick() {
    if (iSUpdateing) return;
    if (IsNeedUpdateTips) return Remind();
    Game::LoadScene("Profile");
}

void AmazingCardEditManager::Remind() {
    if (std::exchange(IsUpdateBtnAnim, true)) return;
    Button_Update.PunchScale(0.5f, kReminderSeconds, 3);
    // Timed apart from the punch, which a new pop-in of the button cuts short.
    After(kReminderSeconds, [this] { IsUpdateBtnAnim = IsNeedUpdateTips = false; });
}

void AmazingCardEditManager::SumbitUpdate() {
    if (iSUpdateing) return;
    if (AmazingCardAddValue == 0) {
        RefusalShake(Text_AmazingCardAddValue);
        return;
    }
    SetUpdating(true, Sprite_Updateing);
    After(kQuickSeconds, [this] { FinishUpdate(); });
}

void AmazingCardEditManager::FinishUpdate() {
    const int held = PlayerPrefsHelper::LoadAmazingCardCount();
    const int chosen = AmazingCardAddValue;
    ResetAmazingCard_Success();
    const bool isSaved = PreferenceStore::instance->Commit();
    if (!isSaved) {
        // Or the store's next attempt would take the packs after the player was told that it had failed.
        PlayerPrefsHelper::SaveAmazingCardCount(held);
        Choose(chosen);
    }
    SetUpdating(false, isSaved ? Sprite_UpdateSuccess : Sprite_UpdateFailure);
}

void AmazingCardEditManager::ResetAmazingCard_Success() {
    PlayerPrefsHelper::LessAmazingCardCount(AmazingCardAddValue);
    Choose(0);
}

void AmazingCardEditManager::SetUpdating(bool isUpdating, const QString& statusSprite) {
    iSUpdateing = isUpdating;
    for (const Button& button : {Button_Back, Button_Update}) SetBusy(button, isUpdating, kBusyAlpha);
    Image_Status.SetSprite(statusSprite);
    Image_Status.Show();
}

}  // namespace tollivar
