#pragma once

#include "match/outcome/OutcomeCard.h"

namespace tollivar {

// The card that follows every answer (ResultPanel.qml). The match shows the panel and binds its buttons:
// Btn_ResultDone, Btn_ResultDone_Votingdate, Btn_UserSelection and Btn_EasterEgg.
class ResultReceiver : public OutcomeCard {
public:
    using OutcomeCard::OutcomeCard;

    // The record already holds the new values and the days left. Calling it again replays the card.
    void Init(const Candidate& player, const Answer& Ans, const scoring::Deltas& deltas);

private:
    static constexpr float CommentFadeTime = 0.15f;
    static constexpr float CommentMoveTime = 0.15f;

    Tween AnimInit_EasterEgg() override;
    Tween AnimInit_Comment() override;
    Widget DoneButton() const override;

    Text Text_GoodComment = Find("Text_GoodComment");
    Text Text_BadComment = Find("Text_BadComment");
    Widget Image_GoodComment = Find("Panel_GoodComment/Image");
    Widget Image_BadComment = Find("Panel_BadComment/Image");
    Widget Btn_ResultDone_Votingdate = Find("Btn_ResultDone_Votingdate");
    Widget Btn_UserSelection = Find("Btn_UserSelection");
    Widget Btn_EasterEgg = Find("Btn_EasterEgg");

    bool hasPicture_ = false;
    bool isVotingNext_ = false;
};

}  // namespace tollivar
