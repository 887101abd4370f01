#pragma once

#include "match/outcome/OutcomeCard.h"

namespace tollivar {

// What an amazing card did to the player, and what their candidate says to that (AmazingCardResultPanel.qml).
class AmazingCardResultReceiver : public OutcomeCard {
public:
    using OutcomeCard::OutcomeCard;

    // The record already holds the new values.
    void Init(const Candidate& player, const QString& String_ResultComment, const scoring::Deltas& deltas);

private:
    // The comment's own motions keep their times; these two are the icon's, should it ever be animated apart.
    static constexpr float IconFadeTime = 0.25f;
    static constexpr float IconScaleTime = 0.25f;

    Tween AnimInit_Comment() override;

    Image Image_AmazingCardResultCandidateIcon = Find("Image_AmazingCardResultCandidateIcon");
    Widget Image_AmazingCardResultComment = Find("Image_AmazingCardResultComment");
    Text Text_AmazingCardResultComment = Find("Text_AmazingCardResultComment");
};

}  // namespace tollivar
