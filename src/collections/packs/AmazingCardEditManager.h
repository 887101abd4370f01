/*
 * Declares the screen that gives card packs away: a pending choice, the count that would remain,
 * and the shared submit controls that track edits and a running submission.
 */
#pragma once

#include "ui/SubmitControls.h"

namespace tollivar {

// Where the player gives card packs away, for good.
class AmazingCardEditManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void OnBack() override { BackClick(); }

    void AmazingCardAdd();
    void AmazingCardLess();
    void SumbitUpdate();
    void BackClick();
    void ResetAmazingCard_Success();
    void GetAmazingCardData() const {}

private:
    // The one place that sets the two numbers below, which keeps their sum equal to the stored
    // count at that moment.
    void Choose(int packs);
    // Runs after the short delay that SumbitUpdate starts.
    void FinishUpdate();

    int AmazingCardAddValue = 0;   // chosen
    int AmazingCardCountTemp = 0;  // left in the bag after that

    SubmitControls controls_{Root()};
    Widget Panel_AmazingCardEditItem = Find("Panel_AmazingCardEditItem");
    Text Text_AmazingCardTotalCount = Find("Text_AmazingCardTotalCount");
    Text Text_AmazingCardAddValue = Find("Text_AmazingCardAddValue");
    Button Button_AmazingCardAdd = Find("Button_AmazingCardAdd");
    Button Button_AmazingCardLess = Find("Button_AmazingCardLess");
};

}  // namespace tollivar
