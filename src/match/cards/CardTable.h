#pragma once

#include "match/cards/AmazingCardDetailReceiver.h"

namespace tollivar {

// Where a card is shown in a match (CardTable.qml): fresh from a pack with the three things to do with it, or as a
// rival's gift. Each entrance completes when its last button is in.
class CardTable : public View {
public:
    using View::View;

    const AmazingCardItem& Card() const { return face_.mAmazingCardItem; }
    void SetCard(const AmazingCardItem& card, bool isLocked = false);

    Tween Anim_Used_IntoCardPackage(bool canGift);
    Tween Anim_GetGift_Into(int giverId);

private:
    void ShowEmpty();
    Tween Reveal();
    void ThrowConfetti() const;
    Tween Anim_Used_IntoBtn(bool canGift) const;

    AmazingCardDetailReceiver face_{Find("AmazingCardFace")};
    Widget Image_Glow = Find("Image_Glow");
    Widget Panel_Confetti = Find("Panel_Confetti");
    Widget Text_Headline = Find("Text_Headline");
    Widget Image_CardPackage = Find("Image_CardPackage");
    Widget Image_CardPackageOpening = Find("Image_CardPackageOpening");
    Widget Button_Trash = Find("Button_Trash");
    Widget Button_Use = Find("Button_Use");
    Widget Button_Gift = Find("Button_Gift");
    Widget Button_GetGift = Find("Button_GetGift");
    Widget Image_Candidate_Icon = Find("Image_Candidate_Icon");
    Image Image_Icon = Find("Image_Candidate_Icon/Image_Icon");
};

}  // namespace tollivar
