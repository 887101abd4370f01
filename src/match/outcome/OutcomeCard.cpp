/*
 * Fills a result card and plays the entrance that its subclasses share. Present writes the three
 * rows, picks the picture and stamp, and AnimInit then chains the steps into entrance_. The rows
 * must be filled first, because the entrance reads their directions and counting functions as it
 * is built.
 */
#include "match/outcome/OutcomeCard.h"

#include "ui/Screen.h"

namespace tollivar {
namespace {

// The candidate takes the news by whether more values rose or fell.
const char* Mood(const Contestant& player, int balance) {
    if (!player.IsInRace()) return "out";
    return balance > 0 ? "cheer" : balance < 0 ? "lose" : "portrait";
}

}  // namespace

void OutcomeCard::Present(const Contestant& player, const scoring::Deltas& deltas) {
    // A card presented again in mid-entrance would otherwise have two sequences moving the same
    // widgets.
    entrance_.Kill();
    const auto [Supporter_AddValue, Funds_AddValue, Voterate_AddValue] = deltas;
    supporter_.FillNumber(player.supporterOnGame, Supporter_AddValue);
    funds_.FillNumber(player.fundsOnGame, Funds_AddValue);
    voterate_.FillPercentage(player.voterateOnGame, Voterate_AddValue);
    // Only signs count: supporters +5, funds -9000 and vote rate +0.1 give +1, which is a cheer.
    const int balance = supporter_.Direction() + funds_.Direction() + voterate_.Direction();
    Image_Candidate.SetSprite(CandidateSprite(Mood(player, balance), player.id));
    Image_Status.SetShown(!player.IsInRace());
    Image_Status.SetSprite(player.IsBankrupt ? "Stamp/bankrupt" : "Stamp/out");
    AnimInit(!player.IsInRace());
}

void OutcomeCard::AnimInit(bool isStamped) {
    // A subclass that returns another DoneButton has to hide that one itself before Present.
    Btn_ResultDone.Hide();
    // Joined to the counting below, so it first waits while the arrows fade in.
    const Tween comments = Sequence()
                               .Wait(ValueChangeRow::UpOrDownFadeTime)
                               .Append(Image_DottedLine.Fade(1, DottedLineFadeTime).From(0))
                               .Append(AnimInit_Comment())
                               .Append(AnimInit_End(isStamped));
    entrance_ = Sequence()
                    .Append(TumbleIn(Panel_ResultContent))
                    .Append(AnimInit_Supporter())
                    .Append(AnimInit_Funds())
                    .Append(AnimInit_Voterate())
                    .Append(AnimInit_AddValue())
                    .Join(AnimInit_EasterEgg())
                    .Join(comments);
}

Tween OutcomeCard::AnimInit_AddValue() const {
    return Sequence().Append(supporter_.CountToTotal()).Join(funds_.CountToTotal()).Join(voterate_.CountToTotal());
}

Tween OutcomeCard::AnimInit_End(bool isStamped) const {
    const TweenSequence end = Sequence();
    if (isStamped) {
        end.Append(Image_Status.Fade(1, StatusImageFadeTime).From(0))
            .Join(StampDown(Image_Status, StatusImageScaleTime));
    }
    return end.Call([this] { PopIn(DoneButton()); });
}

}  // namespace tollivar
