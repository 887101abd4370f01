/*
 * Builds the four entries of the collection menu from saved progress and the question library, and
 * clears the marks on owned things that nobody has looked at yet. The two question shelves share
 * one helper, which turns the shelf's type into a question kind and counts with that; badges and
 * cards use fixed totals and counters of their own. No count is kept here between calls, so a
 * caller that wants new numbers has to ask again.
 */
#include "collections/menu/Shelves.h"

#include "hub/progress/Collected.h"
#include "match/rules/AmazingCardManager.h"
#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

constexpr int QuizUnlockLevel = 5;
constexpr int EventUnlockLevel = 10;

// Takes the length of the answered list, which is requested with the library's present total, and
// narrows it to the int that a shelf holds.
int AnsweredCount(QuizKind kind) {
    return static_cast<int>(CandidateManager::GetAnsweredList(kind, QuizLibrary::Total(kind)).size());
}

// The total is read once and serves for the tips as well, so both figures rest on the same list
// length.
Shelf QuestionShelf(const char* name, CollectItemType type, int unlockLevel) {
    const QuizKind kind = KindOf(type);
    const int total = QuizLibrary::Total(kind);
    return {.name = name,
            .ownedWord = "Answered",
            .scene = "CollectList",
            .type = type,
            .unlockLevel = unlockLevel,
            .total = total,
            .owned = AnsweredCount(kind),
            .tips = PlayerPrefsHelper::LoadTipsCount(kind, total)};
}

}  // namespace

std::array<Shelf, 4> CountShelves() {
    // Badges and cards give no type or unlock level and so keep the defaults, None and 0.
    return {QuestionShelf("Quiz", CollectItemType::Quiz, QuizUnlockLevel),
            QuestionShelf("Event", CollectItemType::Event, EventUnlockLevel),
            Shelf{.name = "Badge",
                  .ownedWord = "Unlocked",
                  .scene = "BadgeList",
                  .total = kBadgeCount,
                  .owned = GetBadgeUnlockedCount(),
                  .tips = LoadBadgeTipsCount()},
            Shelf{.name = "AmazingCard",
                  .ownedWord = "Unlocked",
                  .scene = "AmazingCardList",
                  .total = AmazingCardManager::AmazingCardCount,
                  .owned = GetAmazingCardUnlockedCount(),
                  .tips = LoadAmazingCardTipsCount()}};
}

int GetQuizTotalCount() {
    return QuizLibrary::Total(QuizKind::Normal);
}

int GetEventTotalCount() {
    return QuizLibrary::Total(QuizKind::Event);
}

int GetQuizAnsweredCount() {
    return AnsweredCount(QuizKind::Normal);
}

int GetEventAnsweredCount() {
    return AnsweredCount(QuizKind::Event);
}

void CleanAllTips() {
    for (const QuizKind kind : kQuizKinds) PlayerPrefsHelper::CleanTipsCount(kind, QuizLibrary::Total(kind));
    // Locked entries are passed over, so their marks stay as they were.
    for (int id = 0; id < kBadgeCount; ++id) {
        if (PlayerPrefsHelper::LoadBadgeUnlocked(id)) PlayerPrefsHelper::SaveNeedTipsBadge(id, false);
    }
    for (int id = 0; id < AmazingCardManager::AmazingCardCount; ++id) {
        if (PlayerPrefsHelper::LoadAmazingCardUnlocked(id)) PlayerPrefsHelper::SaveNeedTipsAmazingCard(id, false);
    }
}

}  // namespace tollivar
