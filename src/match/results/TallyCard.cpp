/*
 * Shows one contestant's card at the count: picture, level, name, values, verdict mark and votes.
 * Fill comes first, Exclude then dims a rival who is no longer in the race, and CountUp runs last.
 * Whether the mark is shown is what tells CountUp that a card was excluded, so hiding it for
 * another reason would also stop the count.
 */
#include "match/results/TallyCard.h"

#include "ui/Screen.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {
TallyCard::TallyCard(const Widget& screen, const QString& who, const QString& iconsOf)
    : View(screen.Find("Panel_" + who)), who_(who), icons_(Root(), "Image_" + iconsOf + "%1Icon") {}

void TallyCard::ShowCheerBonus(const Contestant& contestant) const {
    icons_.Show(contestant);
    Own("Image_%1_IsRootingFor").SetShown(HasCheerBonus(contestant));
}

void TallyCard::Fill(const Contestant& contestant, const QString& name, bool isWinner) const {
    Image(Own("Image_%1")).SetSprite(CandidateSprite("rect", contestant.id));
    Text(Own("Text_%1_Level")).SetNumber(contestant.level);
    Text(Own("Text_%1_Nickname")).SetText(name);
    values_.Show(contestant);
    mark_.SetSprite(isWinner ? "Stamp/win" : "Stamp/lose");
}

void TallyCard::Exclude(const Contestant& rival) const {
    constexpr float kDimmed = 0.5f;
    Own("Panel_%1Main").SetAlpha(kDimmed);
    bar_.Find("Fill Area").Hide();
    const Image status = Own("Image_%1Status");
    // The caller excludes only rivals who have left the race, so one who is not out is taken to be
    // bankrupt.
    status.SetSprite(rival.IsOut ? "Stamp/out" : "Stamp/bankrupt");
    status.Show();
    mark_.Hide();
}

Tween TallyCard::CountUp(std::int64_t votes, float share) const {
    constexpr float kSecondsForAllVotes = 5;
    if (!mark_.IsShown()) return {};  // an excluded rival stays at 0
    // A larger share takes longer: 0.4 of the votes runs for two seconds. Bar, number and
    // percentage share this time and finish together.
    const float seconds = share * kSecondsForAllVotes;
    return Sequence()
        .Append(bar_.SlideTo(share, seconds).From(0).Eased(Ease::OutExpo))
        .Join(TextProcessorHelper::NumberAnim(votes_, 0, votes, seconds, true))
        .Join(TextProcessorHelper::PercentageAnim(share_, 0, share, seconds, true));
}

}  // namespace tollivar
