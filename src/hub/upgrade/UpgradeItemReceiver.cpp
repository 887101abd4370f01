/*
 * Fills one tile of the upgrade list and decides which kind of lock it shows. LockStateOf turns
 * the saved lock flag and the definition's unlock options into a single state, and Init shows the
 * panel that belongs to it. The tile keeps no copy of the candidate, so a change in the saved
 * values appears only after another Init.
 */
#include "hub/upgrade/UpgradeItemReceiver.h"

#include "engine/Random.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {

LockState LockStateOf(const Candidate& candidate, const CandidatetDefaultValue& definition) {
    // The order decides: the saved flag comes first, then the ad, then the reward. A locked
    // candidate with both options set gives WatchAd, and an unlocked one gives Unlocked whatever
    // its definition says.
    if (!candidate.isLock) return LockState::Unlocked;
    if (definition.isCanWatchADsToUnlock) return LockState::WatchAd;
    return definition.isFiveDayrewards ? LockState::FifthDay : LockState::Locked;
}

void UpgradeItemReceiver::Init(const Candidate& candidate, const CandidatetDefaultValue& definition) const {
    TextName.SetText(definition._name);
    TextLevel.SetNumber(candidate.level);
    TextWin.SetNumber(candidate.win);
    TextLose.SetNumber(candidate.lose);
    TextPrice.SetNumber(definition.price);
    // Picks anew for each text, so the three can differ, and another Init can change them.
    for (const Text& tag : tags_) tag.SetText(Random::Pick(definition.TagArray));
    ImageSelect.SetShown(PlayerPrefsHelper::LoadSelectedCandidateID() == candidate.id);

    const LockState state = LockStateOf(candidate, definition);
    // One state drives the three panels, so at most one is visible. Unlocked matches none of them
    // and hides all three.
    Panel_Lock.SetShown(state == LockState::Locked);
    Panel_Lock_WatchADsToUnlock.SetShown(state == LockState::WatchAd);
    Panel_Lock_Day5RewardToUnlock.SetShown(state == LockState::FifthDay);

    // True for WatchAd and FifthDay as well, not just for Locked.
    Root().Set("locked", candidate.isLock);
    Root().Set("theme", definition.color);
    // Uses the tile's own ID rather than candidate.id, so the caller must pass the candidate that
    // belongs to this tile.
    BackgroundImage.SetSprite(CandidateSprite("portrait", ID));
}

void UpgradeItemReceiver::AnimTicketNotenough() const {
    RefusalShake(Find("Panel_Anim"));
}

}  // namespace tollivar
