#pragma once

// How much the player has collected, and how much of it still wears a red dot.
namespace tollivar {

int GetBadgeUnlockedCount();
int GetAmazingCardUnlockedCount();
// Earned badges among the first hundred ids, which leaves room for badges that the catalogue lacks.
int GetUnlockBadgeCount();

// A "new" mark counts only while its badge is earned or its card unlocked.
int LoadBadgeTipsCount();
int LoadAmazingCardTipsCount();
// Questions, events, badges and cards together.
int LoadTotalTipsCount();

// Won or lost, by all candidates together.
int GetOnlineMatchCount();
int GetCharacterSixtyLevelCount();
int GetCharacterNinetyNineLevelCount();

}  // namespace tollivar
