#pragma once

#include "engine/View.h"
#include "state/Candidate.h"

namespace tollivar {

// The menu's face: the title, the posters and the main buttons, and how they come on.
class MenuFront : public View {
public:
    using View::View;

    void ShowCandidates(const Candidate& played) const;
    Tween PlayIntro() const;
    void ShowTotalTips(int total) const;
    void ShowSnow() const;
    void DisableChallengeButton() const;

private:
    void ShowChallengeFinished(bool isFinished) const;
    void TotalTipsIdleAnim() const;

    Widget GO_SelectedCandidate = Find("GO_SelectedCandidate");
    Widget GO_UnselectedCandidate_Left = Find("GO_UnselectedCandidate_Left");
    Widget GO_UnselectedCandidate_Right = Find("GO_UnselectedCandidate_Right");
    Widget CandidateMainCard = GO_SelectedCandidate;
    Widget Image_Title = Find("Image_Title");
    Button Btn_Challenge = Find("Btn_Challenge");
    Text Image_TotalTips = Find("Image_TotalTips");
};

}  // namespace tollivar
