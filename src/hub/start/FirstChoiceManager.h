/*
 * Declares the controller of the first ballot, which owns the tiles' receivers.
 */
#pragma once

#include <deque>

#include "hub/start/FirstChoiceItemReceiver.h"

namespace tollivar {

class FirstChoiceManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void CandidatetBtnClick(int id);
    void DoneClick();

private:
    void ShuffleLeadingTiles() const;

    Widget Panel_Candidate = Find("Panel_Candidate");
    Button Btn_Done = Find("Btn_Done");
    // A deque, since growing at the end leaves the receivers already built where they are.
    std::deque<FirstChoiceItemReceiver> CandidateItemList;
};

}  // namespace tollivar
