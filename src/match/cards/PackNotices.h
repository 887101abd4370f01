#pragma once

#include "engine/View.h"

namespace tollivar {

// The card button on the main panel, with the number of packs left.
class PackButton : public View {
public:
    using View::View;

    void SetCount(int packs) const { Text_AmazingCardCount.SetNumber(packs); }
    void Enable();
    void DisableAmazingCardBtn();

private:
    void AmazingCardBtnTipsAnim_Zoom();

    Text Text_AmazingCardCount = Find("Text_AmazingCardCount");
    Tween motion_;
};

// Tells a new match how many packs it has.
class PackIntro : public View {
public:
    PackIntro(const Widget& root, int packs);

    void Open() const;

private:
    Widget Image_Card = Find("AmazingCardInto/Image_Card");
    Text Text_AmazingCardIntoCount = Find("Text_AmazingCardIntoCount");
    Text Text_AmazingCardIntoCountDesc = Find("Text_AmazingCardIntoCountDesc");
};

}  // namespace tollivar
