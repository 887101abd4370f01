#pragma once

#include "engine/Routine.h"
#include "engine/View.h"

namespace tollivar {

// Takes two friends' ids. There is no service behind it: a search checks the fields and then only waits.
class MatchingWithFriendManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackToMenu(); }

    void ChackInputField(const TextField& userInput) const;
    void Search();
    void ShareVSID();
    void BackToMenu();
    void SetSuccessOrFailureImage(const QString& mName, bool mIsFailure, bool mIsSuccess) const;
    void AnimNoDataForSearch() const;

    static bool CheckStringChineseReg(const QString& text);

private:
    void HideMarks() const;
    Routine SaveInvitation();

    std::array<TextField, 2> InputField_Competitor = FindAll<TextField, 2>("InputField_Competitor%1");
    Button Button_Search = Find("Button_Search");
    Button Button_Back = Find("Button_Back");
    Widget Panel_Info = Find("Panel_Info");
    Text Text_ShareResult = Find("Text_ShareResult");
    QString filePath;
};

}  // namespace tollivar
