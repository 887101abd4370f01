#pragma once

#include "match/game/ContestantRow.h"

namespace tollivar {

// One contestant at the count.
class TallyCard : public View {
public:
    // `who` and `iconsOf` are what the card's widgets have in their names.
    TallyCard(const Widget& screen, const QString& who, const QString& iconsOf);

    void ShowCheerBonus(const Contestant& contestant) const;
    void Fill(const Contestant& contestant, const QString& name, bool isWinner) const;
    // For a rival who has left the race.
    void Exclude(const Contestant& rival) const;
    // The larger the share, the longer it counts.
    Tween CountUp(std::int64_t votes, float share) const;

    const Widget& Mark() const { return mark_; }

private:
    Widget Own(const char* pattern) const { return Find(QString(pattern).arg(who_)); }

    QString who_;
    ValueIcons icons_;
    ValueDisplay values_{Root(), "Panel_" + who_ + "_%1"};
    Slider bar_ = Own("Slider_%1");
    Image mark_ = Own("Image_%1WinOrLoseIcon");
    Widget votes_ = Own("Panel_%1_TotalVote");
    Widget share_ = Own("Panel_%1_TotalVoterate");
};

}  // namespace tollivar
