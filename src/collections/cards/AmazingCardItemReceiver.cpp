/*
 * Draws a card's cell in one of three states: unlocked, still to be drawn, or locked by level.
 */
#include "collections/cards/AmazingCardItemReceiver.h"

#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {

AmazingCardItemReceiver::AmazingCardItemReceiver(const Widget& cell, const AmazingCardItem& card)
    : AlbumCell(cell),
      mAmazingCardItem(card),
      IsUnlocked(PlayerPrefsHelper::LoadAmazingCardUnlocked(card.Id)),
      IsLevelLocked(!CandidateManager::IsAllCandidateArrivedatLevel(card.Level)) {}

void AmazingCardItemReceiver::Init() const {
    const AmazingCardItem& card = mAmazingCardItem;
    const QString icon = IsUnlocked ? card.Sprite() : "Collection/card_unknown";
    Draw(card.Title, icon, card.Stars, IsUnlocked);
    Root().Set("ownedColor", QColor(card.BackgroundColor));
    // A card not yet unlocked shows exactly one of these two overlays, and an unlocked card shows
    // neither.
    Find("Image_Locked").SetShown(!IsUnlocked && !IsLevelLocked);
    Find("Panel_LevelLocked").SetShown(!IsUnlocked && IsLevelLocked);
    Text(Find("Text_LevelLocked")).SetNumber(card.Level);
    SetTips();
}

void AmazingCardItemReceiver::SetTips() const {
    Image_Tips.SetShown(IsUnlocked && PlayerPrefsHelper::LoadNeedTipsAmazingCard(mAmazingCardItem.Id));
}

}  // namespace tollivar
