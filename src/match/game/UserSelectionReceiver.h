#pragma once

#include "match/game/QuestionPanel.h"
#include "match/rules/Scoring.h"

namespace tollivar {

// Who chose what: the question again, with the contestants' faces under the answers they gave.
class UserSelectionReceiver : public QuestionPanel {
public:
    using QuestionPanel::QuestionPanel;

    void Init(const Quiz& quiz) const { ShowWhole(quiz); }
    void InitSelected(const scoring::Round& round) const;
    void AnimInit() const;
    void InitSelectedAnim() const;

private:
    using Slots = std::array<Image, 1 + Candidate::kRivalCount>;

    Slots SlotsOf(int answer) const {
        return FindAll<Image, std::tuple_size_v<Slots>>("Image_Ans_" + QString::number(answer) + "_C_%1");
    }

    Widget Panel_UserSelectionContent = Find("Panel_UserSelectionContent");
    std::array<Slots, kBoxCount> slots_{SlotsOf(0), SlotsOf(1), SlotsOf(2)};
};

}  // namespace tollivar
