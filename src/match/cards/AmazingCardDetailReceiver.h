#pragma once

#include "engine/View.h"
#include "match/rules/AmazingCardItem.h"
#include "ui/Motions.h"

namespace tollivar {

// One large card face (AmazingCardFace.qml). Set the card, call Init, then SetLocked if need be, then an entrance.
// Button_DetailClose and Button_DetailShare are bound by the screen; they stay hidden unless an entrance brings them.
class AmazingCardDetailReceiver : public View {
public:
    using View::View;

    void Init();
    void SetLocked();
    void SetUnLock();

    // In the card list, with its two buttons.
    void AnimInit_List();
    // From a rival.
    void AnimInit_GetGift();
    // Out of a pack: hidden first, then dealt.
    void AnimInit_PreUse();
    void AnimInit_Used();
    // As a plain popup, with the close button.
    void AnimInit2();

    AmazingCardItem mAmazingCardItem;

private:
    void ShowEffect(const QString& value, ValueType effect, float probability);
    void ShowCardAtRest();
    Tween Deal(Corner from);

    Widget AmazingCardDetail = Find("AmazingCardDetail");
    Widget Button_DetailClose = Find("Button_DetailClose");
    Widget Button_DetailShare = Find("Button_DetailShare");
    Text Text_DetailTitle = Find("Text_DetailTitle");
    Text Text_DetailDescription = Find("Text_DetailDescription");
    Text Text_LockLevel = Find("Text_LockLevel");
    Image Image_DetailIcon = Find("Image_DetailIcon");
    std::array<Widget, 3> Image_Star = FindAll<Widget, 3>("Image_Star_%1");
    Tween deal_;
};

}  // namespace tollivar
