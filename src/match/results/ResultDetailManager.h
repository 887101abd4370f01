#pragma once

#include "match/results/ResultDetailReceiver.h"

namespace tollivar {

// The count. It stores who won, but leaves the match in progress: only a result screen pays and ends it.
class ResultDetailManager : public Controller {
public:
    using Controller::Controller;

    void Start() override;
    void ClickResultDetailDone();
    void SetRootingFor();
    static void ChackBadges(const Candidate& mCandidate);
    void UpdateAzureData_CompetitorWinOrLose();

private:
    void BecomeReady();

    ResultDetailReceiver receiver_{Root()};
    Button Btn_ResultDone = Find("Btn_ResultDone");
    Text Text_Loading = Find("Text_Loading");
    Widget Image_OnlineIcon = Find("Image_OnlineIcon");
    bool IsUpdateAzureData = false;
};

}  // namespace tollivar
