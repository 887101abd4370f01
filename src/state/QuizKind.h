#pragma once

#include <array>

namespace tollivar {

// A day's question or an event. Each kind has ids of its own.
enum class QuizKind { Normal, Event };

inline constexpr std::array kQuizKinds{QuizKind::Normal, QuizKind::Event};

// Picks one of a pair of twins: OfKind(kind, candidate.NormalQuizArray, candidate.EventQuizArray).
template <class T>
constexpr T& OfKind(QuizKind kind, T& normal, T& event) {
    return kind == QuizKind::Normal ? normal : event;
}

// What a collection screen lists.
enum class CollectItemType { None = 0, Quiz = 1, Event = 2 };

constexpr QuizKind KindOf(CollectItemType type) {
    return type == CollectItemType::Event ? QuizKind::Event : QuizKind::Normal;
}

}  // namespace tollivar
