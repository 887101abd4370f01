#pragma once

#include <QString>

#include "state/QuizKind.h"

namespace tollivar {

// How the collection screens present one kind of question.
struct QuestionKindLook {
    const char* title;
    const char* icon;
    float listIconScale;
    const char* cellName;
};

inline const QuestionKindLook& LookOf(QuizKind kind) {
    static constexpr QuestionKindLook kNormal{"問題", "Collection/quiz", 1, "QuizItem_%1"};
    static constexpr QuestionKindLook kEvent{"事件", "Collection/event", 0.8f, "EventItem_%1"};
    return OfKind(kind, kNormal, kEvent);
}

}  // namespace tollivar
