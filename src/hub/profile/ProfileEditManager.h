#pragma once

#include "hub/profile/TagGroup.h"
#include "state/CandidateManager.h"
#include "ui/SubmitControls.h"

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
    void ShowOutcome(bool isSaved);
    // The tags chosen on screen.
    int AreaTagId() const { return areas_.Chosen(); }
    int AgeTagId() const { return ages_.Chosen(); }

    SubmitControls controls_{Root()};
    TextField InputText = Find("InputText");
    Text Text_Status = Find("Text_Status");
    Widget Panel_ProfileEditItem = Find("Panel_ProfileEditItem");
    TagGroup areas_{Find("Panel_Area"), CandidateManager::StrAreaArray, [this] { NameChange(); }};
    TagGroup ages_{Find("Panel_Age"), CandidateManager::StrAgeArray, [this] { NameChange(); }};
};

}  // namespace tollivar
