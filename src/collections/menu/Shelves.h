#pragma once

#include <array>

#include "state/QuizKind.h"

namespace tollivar {

// One of the four collections, as the collection menu sees it.
struct Shelf {
    const char* name;       // in its widgets' names
    const char* ownedWord;  // likewise
    const char* scene;
    CollectItemType type = CollectItemType::None;
    int unlockLevel = 0;  // that some candidate must have reached

    int total = 0;
    int owned = 0;
    int tips = 0;  // owned, but not looked at yet
};

// Questions, events, badges and cards, counted now.
std::array<Shelf, 4> CountShelves();

int GetQuizTotalCount();
int GetEventTotalCount();
int GetQuizAnsweredCount();
int GetEventAnsweredCount();

// Marks everything that is owned as seen.
void CleanAllTips();

}  // namespace tollivar
