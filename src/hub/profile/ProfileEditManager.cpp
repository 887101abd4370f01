#include "hub/profile/ProfileEditManager.h"

#include "engine/Game.h"
#include "engine/Journal.h"
#include "engine/Random.h"
#include "hub/profile/NicknameCodes.h"
#include "services/AzureCosmosDBClient.h"
#include "state/PlayerPrefsHelper.h"
#include "state/PublicProfile.h"

namespace tollivar {
namespace {

// Stores exactly what was sent, even when the screen has gone by then.
void Publish(const QString& name, int ageTag, int regionTag, const std::function<void(bool)>& done) {
    const auto onWritten = [=](bool isWritten) {
        Log(isWritten ? "更新成功" : "更新失敗");
        if (isWritten) {
            PlayerPrefsHelper::SaveNickname(name);
            PlayerPrefsHelper::SaveRegionTag(regionTag);
            PlayerPrefsHelper::SaveAgeTag(ageTag);
            NicknameCodes::instance->Apply(name);
        }
        done(isWritten);
    };
    const QString slot = QString::number(Random::Range(0, kProfileSlots)).rightJustified(4, '0');
    AzureCosmosDBClient::instance->UpdateMemberEntity(
        PartitionKeyMinorType::TemporaryData, slot, PlayerPrefsHelper::LoadUDID(), name, ageTag, regionTag, onWritten);
}

}  // namespace

void ProfileEditManager::Start() {
    OnClick("Button_Back", &ProfileEditManager::BackClick);
    OnClick("Button_Update", &ProfileEditManager::SumbitUpdate);
    InputText.Set("maximumLength", kNicknameLength);
    InputText.OnEdit([this] { NameChange(); });
    Image(Find("Image_Candidate")).SetSprite(CandidateSprite("icon", PlayerPrefsHelper::LoadSelectedCandidateID()));
    UpdateMemberDataDisplay();

    Button_Update.Hide();
    Image_Status.Hide();
    PopupEntrance(Panel_ProfileEditItem, Panel_ProfileEditItem);
    PopIn(Button_Back);
}

void ProfileEditManager::UpdateMemberDataDisplay() {
    InputText.SetText(PlayerPrefsHelper::LoadNickname().trimmed());
    areas_.Choose(PlayerPrefsHelper::LoadRegionTag());
    ages_.Choose(PlayerPrefsHelper::LoadAgeTag());
}

void ProfileEditManager::NameChange() {
    Image_Status.Hide();
    IsNeedUpdateTips = true;
    if (!Button_Update.IsShown()) PopIn(Button_Update, 0.15f);
}

void ProfileEditManager::BackClick() {
    if (iSUpdateing) return;
    Play(SFXType::Tap);
    IsNeedUpdateTips ? HintAtSaving() : Game::LoadScene("Profile");
}

// Once is enough: the next Back leaves without saving.
void ProfileEditManager::HintAtSaving() {
    if (hint_.IsPlaying()) return;
    hint_ = Button_Update.PunchScale(0.5f, 0.5f, 3, 1).Then([this] {
        Button_Update.SetScale(1);
        IsNeedUpdateTips = false;
    });
}

void ProfileEditManager::SumbitUpdate() {
    if (iSUpdateing) return;
    Play(SFXType::Tap);
    SetUpdating(true);
    ShowStatus("Status/busy", "登記中…");
    Publish(InputText.GetText().trimmed(), ages_.Chosen(), areas_.Chosen(),
            Guard([this](bool isSaved) { ShowOutcome(isSaved); }));
}

void ProfileEditManager::SetUpdating(bool isUpdating) {
    constexpr float kDimmed = 0.35f;
    iSUpdateing = isUpdating;
    for (const Button& button : {Button_Back, Button_Update}) SetBusy(button, isUpdating, kDimmed);
    // An edit made now would look saved without having been sent.
    Panel_ProfileEditItem.SetTakesInput(!isUpdating);
}

void ProfileEditManager::ShowOutcome(bool isSaved) {
    SetUpdating(false);
    IsNeedUpdateTips = false;
    if (isSaved) {
        ShowStatus("Status/success", "登記完成！");
        Button_Update.Hide();
    } else {
        UpdateMemberDataDisplay();
        ShowStatus("Status/failure", "連不上，沒存到");
    }
}

void ProfileEditManager::ShowStatus(const QString& sprite, const QString& words) const {
    Image_Status.SetSprite(sprite);
    Text(Image_Status.Find("Text_Status")).SetText(words);
    Image_Status.Show();
}

}  // namespace tollivar
