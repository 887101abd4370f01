/*
 * Draws a badge's cell, with the unknown icon until the badge is unlocked.
 */
#include "collections/badges/BadgeItemReceiver.h"

#include "state/PlayerPrefsHelper.h"

namespace tollivar {

BadgeItemReceiver::BadgeItemReceiver(const Widget& cell, const BadgeItem& badge)
    : AlbumCell(cell), mBadgeItem(badge), IsUnlocked(PlayerPrefsHelper::LoadBadgeUnlocked(badge.Id)) {}

void BadgeItemReceiver::Init() const {
    const QString icon = IsUnlocked ? BadgeSprite(mBadgeItem.Id) : "Collection/badge_unknown";
    Draw(mBadgeItem.Title, icon, mBadgeItem.Difficult + 1, IsUnlocked);
    SetTips();
}

void BadgeItemReceiver::SetTips() const {
    // The flag is read afresh at each call, whereas IsUnlocked keeps its value from construction.
    Image_Tips.SetShown(IsUnlocked && PlayerPrefsHelper::LoadNeedTipsBadge(mBadgeItem.Id));
}

}  // namespace tollivar
