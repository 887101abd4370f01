#pragma once

#include "engine/View.h"
#include "state/Candidate.h"

namespace tollivar {

// Asks which rival gets the card (GiftChooser.qml).
class AmazingCardGiftReceiver : public View {
public:
    using View::View;

    // Offers the rivals who are still in the race.
    void Init(const std::vector<Competitor>& rivals);
    void DisableAmazingCardGift() const { Root().Hide(); }

private:
    void Anim_Into();

    std::array<Image, Candidate::kRivalCount> Button_AmazingCardGift_Competitor =
        FindAll<Image, Candidate::kRivalCount>("Button_AmazingCardGift_Competitor_%1");
    Widget Button_AmazingCardGift_Back = Find("Button_AmazingCardGift_Back");
};

// The rival's thanks for a card (GiftThanks.qml).
class GiftThanks : public View {
public:
    using View::View;

    Tween Anim_CompetitorGetGift_Into(int candidateId, const QString& line) const;
    Tween Anim_CompetitorGetGift_Leave() const;

private:
    Widget Image_Competitor_GetGift = Find("Image_Competitor_GetGift");
    Image Image_Competitor_GetGift_Icon = Find("Image_Competitor_GetGift_Icon");
    Text Text_Competitor_GetGift = Find("Text_Competitor_GetGift");
};

}  // namespace tollivar
