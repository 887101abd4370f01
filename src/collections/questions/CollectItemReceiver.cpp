/*
 * Dresses one cell of the question list from the saved progress, dimming it and blocking taps
 * while its question is unanswered.
 */
#include "collections/questions/CollectItemReceiver.h"

#include "state/PlayerPrefsHelper.h"

namespace tollivar {

// The answered state is read once, here, and the later methods rely on it.
CollectItemReceiver::CollectItemReceiver(const Widget& cell, CollectItemType type, int id)
    : View(cell), mType(type), Id(id), IsAnswered(PlayerPrefsHelper::LoadAnswered(KindOf(type), id)) {}

void CollectItemReceiver::Init() const {
    constexpr float kUnansweredAlpha = 0.4f;
    Text_ID.SetNumber(Id + 1);
    Root().SetAlpha(IsAnswered ? 1 : kUnansweredAlpha);
    Button(Root()).SetInteractable(IsAnswered);
    SetTips();
    SetLike();
}

void CollectItemReceiver::SetTips() const {
    // An unanswered question shows no mark even if one is stored.
    Image_Tips.SetShown(IsAnswered && PlayerPrefsHelper::LoadNeedTips(KindOf(mType), Id));
}

void CollectItemReceiver::SetLike() const {
    Image_Like.SetShown(IsAnswered && PlayerPrefsHelper::LoadIsLike(KindOf(mType), Id));
}

}  // namespace tollivar
