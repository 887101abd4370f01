/*
 * Writes a card's data onto a large card face and offers several entrances for it. Init copies the
 * stored card into the widgets and leaves the face unlocked, so a lock has to be set afterwards.
 * The entrances that show the card first return it to a neutral pose, which lets them follow one
 * another in any order, even when one is interrupted. Most of them share Deal, which tosses the
 * card in and remembers the tween.
 */
#include "match/cards/AmazingCardDetailReceiver.h"

namespace tollivar {
namespace {

constexpr float kDealSeconds = 0.65f;

struct EffectLook {
    const char* word;
    int arrows;  // negative for a loss
};

// By ValueType.
constexpr std::array<EffectLook, 5> kEffectLooks{
    {{"持平", 0}, {"小幅減少", -1}, {"大幅減少", -2}, {"小幅增加", 1}, {"大幅增加", 2}}};

}  // namespace

void AmazingCardDetailReceiver::Init() {
    constexpr int kLongDescription = 52;
    constexpr int kTextSize = 55;
    constexpr int kLongTextSize = 48;
    const AmazingCardItem& card = mAmazingCardItem;

    // Clears the lock of the card shown before. Calling SetLocked ahead of Init would be undone
    // here.
    SetUnLock();
    Text_DetailTitle.SetText(card.Title);
    Text_DetailDescription.SetText(card.Description);
    // The limit itself counts as long: 51 characters get size 55, 52 get size 48.
    Text_DetailDescription.Set("size", card.Description.size() < kLongDescription ? kTextSize : kLongTextSize);
    Root().Set("cardColor", QColor(card.BackgroundColor));
    Image_DetailIcon.SetSprite(card.Sprite());
    // The first star is left alone. Two stars show the second, three show the second and third,
    // and any other number hides both.
    Image_Star[1].SetShown(card.Stars == 2 || card.Stars == 3);
    Image_Star[2].SetShown(card.Stars == 3);
    ShowEffect("Supporter", card.Supporter, card.SupporterProbability);
    ShowEffect("Voterate", card.Voterate, card.VoterateProbability);
    ShowEffect("Funds", card.Funds, card.FundsProbability);
}

// The value's name is part of four widget names, so "Funds" needs Panel_Funds_Probability,
// Text_Funds_Probability, Text_Funds_AddValue and Image_Funds.
void AmazingCardDetailReceiver::ShowEffect(const QString& value, ValueType effect, float probability) {
    constexpr int kSignificantDigits = 7;
    Find("Panel_" + value + "_Probability").SetShown(effect != ValueType::None);
    // The probability is a fraction shown as a percentage. The 'g' format drops trailing zeros:
    // 0.125 becomes 12.5 and 0.25 becomes 25.
    Text(Find("Text_" + value + "_Probability")).SetText(QString::number(probability * 100, 'g', kSignificantDigits));
    // The enum's value is the index into the table; code 2 gives the third entry, with -2 arrows.
    // A value beyond the table leaves word and arrows unchanged.
    if (const auto code = static_cast<std::size_t>(effect); code < kEffectLooks.size()) {
        Text(Find("Text_" + value + "_AddValue")).SetText(kEffectLooks[code].word);
        Find("Image_" + value).Set("arrows", kEffectLooks[code].arrows);
    }
}

void AmazingCardDetailReceiver::SetLocked() {
    Root().Set("locked", true);
    Text_LockLevel.SetNumber(mAmazingCardItem.Level);
}

void AmazingCardDetailReceiver::SetUnLock() {
    Root().Set("locked", false);
}

void AmazingCardDetailReceiver::AnimInit_List() {
    // The two buttons are tied to the tween that Deal returns, so they pop in after the card.
    PopInAfter(Deal(Corner::Left), Button_DetailClose, Button_DetailShare);
}

void AmazingCardDetailReceiver::AnimInit_GetGift() {
    Deal(Corner::Left);
}

void AmazingCardDetailReceiver::AnimInit_PreUse() {
    // Only hides the card. AnimInit_Used shows it again through Deal.
    AmazingCardDetail.Hide();
}

void AmazingCardDetailReceiver::AnimInit_Used() {
    constexpr float kSizeInPack = 0.55f;
    Deal(Corner::Right);
    // Grows during the toss, over the same time. It has to follow Deal, which kills the card's
    // tweens and sets its scale to 1.
    AmazingCardDetail.ScaleTo(1, kDealSeconds).From(kSizeInPack).Eased(Ease::InExpo);
}

void AmazingCardDetailReceiver::AnimInit2() {
    ShowCardAtRest();
    PopupEntrance(Root(), AmazingCardDetail, Button_DetailClose);
}

// An entrance that was cut short must not leave its pose to the next one.
void AmazingCardDetailReceiver::ShowCardAtRest() {
    // The tweens are stopped before the pose is set, or a running one would overwrite it on its
    // next step.
    deal_.Kill();
    AmazingCardDetail.KillTweens();
    AmazingCardDetail.Show();
    AmazingCardDetail.SetAlpha(1);
    AmazingCardDetail.SetScale(1);
    AmazingCardDetail.SetAngle(0);
    AmazingCardDetail.SetOffset({});
}

Tween AmazingCardDetailReceiver::Deal(Corner from) {
    ShowCardAtRest();
    // Kept as well as returned, so the next entrance can stop it even when the caller ignores the
    // result.
    deal_ = TossIn(AmazingCardDetail, kDealSeconds, Ease::OutExpo, from);
    return deal_;
}

}  // namespace tollivar
