/*
 * Prepares the card after an answer and adds its comments and extra buttons to the shared
 * entrance. Init sets both flags before Present, because the overrides called from there read
 * them.
 */
#include "match/outcome/ResultReceiver.h"

#include "ui/Screen.h"

namespace tollivar {

void ResultReceiver::Init(const Candidate& player, const Answer& Ans, const scoring::Deltas& deltas) {
    hasPicture_ = Ans.HasPictureFor(player.id);
    // A player who is out of the race keeps the usual done button even with no days left.
    isVotingNext_ = player.IsInRace() && player.remainingNumberofDays <= 0;
    Root().Set("hasPicture", hasPicture_);
    Text_GoodComment.SetText(Ans.goodfeedback);
    Text_BadComment.SetText(Ans.badfeedback);
    // A replayed card may still show them from its last entrance.
    for (const Widget& button : {Btn_ResultDone_Votingdate, Btn_UserSelection, Btn_EasterEgg}) button.Hide();
    Present(player, deltas);
}

Tween ResultReceiver::AnimInit_EasterEgg() {
    TweenSequence buttons = Sequence().Call([this] { PopIn(Btn_UserSelection); });
    if (hasPicture_) buttons.Wait(kQuickSeconds).Call([this] { PopIn(Btn_EasterEgg); });
    return buttons;
}

Tween ResultReceiver::AnimInit_Comment() {
    TweenSequence comments = Sequence();
    for (const auto& [image, text] :
         {std::pair(Image_GoodComment, Text_GoodComment), std::pair(Image_BadComment, Text_BadComment)}) {
        // An empty comment adds no step, so the other one comes without a gap.
        if (text.GetText().isEmpty()) continue;
        comments.Append(FadeInFrom(image, kFromBelow, CommentFadeTime, CommentMoveTime))
            .Join(FadeInFrom(text, kFromBelow, CommentFadeTime, CommentMoveTime));
    }
    return comments;
}

Widget ResultReceiver::DoneButton() const {
    return isVotingNext_ ? Btn_ResultDone_Votingdate : OutcomeCard::DoneButton();
}

}  // namespace tollivar
