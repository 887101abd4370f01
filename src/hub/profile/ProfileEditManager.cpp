/*
 * Lets the player edit nickname, region and age tag, and sends them to the cloud table.
 * SumbitUpdate locks the panel and hands the values to Publish, whose callback writes them to
 * PlayerPrefs only on success and then reports to ShowOutcome. ShowOutcome unlocks the panel and
 * refills it from PlayerPrefs, so after a failed write it shows the values stored before.
 */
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
    // Captures by copy, because name and done are references that may be gone when the answer
    // arrives.
    const auto onWritten = [=](bool isWritten) {
        Log(isWritten ? "更新成功" : "更新失敗");
        if (isWritten) {
            PlayerPrefsHelper::SaveNickname(name);
            PlayerPrefsHelper::SaveRegionTag(regionTag);
            PlayerPrefsHelper::SaveAgeTag(ageTag);
            NicknameCodes::instance->Apply(name);
        }
        // Comes after the saves, since ShowOutcome reads the stored values back.
        done(isWritten);
    };
    // A random slot, padded to four digits: 7 becomes "0007".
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

    PopupEntrance(Panel_ProfileEditItem, Panel_ProfileEditItem);
    controls_.Enter();
}

// Choose is called without sound and does not run the tap callback, so filling in the stored tags
// does not count as an edit by itself.
void ProfileEditManager::UpdateMemberDataDisplay() {
    InputText.SetText(PlayerPrefsHelper::LoadNickname().trimmed());
    areas_.Choose(PlayerPrefsHelper::LoadRegionTag());
    ages_.Choose(PlayerPrefsHelper::LoadAgeTag());
}

void ProfileEditManager::NameChange() {
    // The field's limit may cut an emoji in two.
    const QString typed = InputText.GetText();
    // Written back only when something was cut off, so ordinary typing leaves the field alone.
    if (const QString whole = WholeCharacters(typed); whole != typed) InputText.SetText(whole);
    controls_.MarkEdited();
}

void ProfileEditManager::BackClick() {
    if (controls_.IsSubmitting()) return;
    Play(SFXType::Tap);
    // Leaves only when RemindOfEdits returns false; otherwise the player stays on this screen.
    if (!controls_.RemindOfEdits()) Game::LoadScene("Profile");
}

void ProfileEditManager::SumbitUpdate() {
    // A second tap while a write is under way would send the profile twice.
    if (controls_.IsSubmitting()) return;
    Play(SFXType::Tap);
    controls_.BeginSubmission();
    Text_Status.SetText("登記中…");
    // An edit made now would look saved without having been sent.
    Panel_ProfileEditItem.SetTakesInput(false);
    // Only the part that touches this screen goes through Guard; the storing in Publish uses none
    // of its members.
    Publish(AsNickname(InputText.GetText()), AgeTagId(), AreaTagId(),
            Guard([this](bool isSaved) { ShowOutcome(isSaved); }));
}

void ProfileEditManager::ShowOutcome(bool isSaved) {
    controls_.EndSubmission(isSaved);
    Text_Status.SetText(isSaved ? "登記完成！" : "連不上，沒存到");
    Panel_ProfileEditItem.SetTakesInput(true);
    // What is stored now, which after a save is the name as it was sent: trimmed.
    UpdateMemberDataDisplay();
    if (isSaved) controls_.HideSubmitButton();
}

}  // namespace tollivar
