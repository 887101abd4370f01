#pragma once

#include "hub/profile/TagGroup.h"
#include "state/CandidateManager.h"

namespace tollivar {

// Edits the public profile. It is stored here only once the cloud table has taken it.
class ProfileEditManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackClick(); }

    void SumbitUpdate();
    void NameChange();
    void BackClick();
    void UpdateMemberDataDisplay();

private:
    void SetUpdating(bool isUpdating);
    void ShowOutcome(bool isSaved);
    void ShowStatus(const QString& sprite, const QString& words) const;
    void HintAtSaving();

    TextField InputText = Find("InputText");
    Button Button_Back = Find("Button_Back");
    Button Button_Update = Find("Button_Update");
    Image Image_Status = Find("Image_Status");
    Widget Panel_ProfileEditItem = Find("Panel_ProfileEditItem");
    TagGroup areas_{Find("Panel_Area"), CandidateManager::StrAreaArray, [this] { NameChange(); }};
    TagGroup ages_{Find("Panel_Age"), CandidateManager::StrAgeArray, [this] { NameChange(); }};

    bool IsNeedUpdateTips = false;
    bool iSUpdateing = false;
    Tween hint_;
};

}  // namespace tollivar
