#pragma once

#include <QString>

#include "state/QuizKind.h"

namespace tollivar {

// The traces that an answer leaves outside its match: analytics, the collection, the shared count and a cheer point.
void ReportAnswer(QuizKind kind, int candidate, int question, int answer);
void ReportLike(QuizKind kind, int question, bool isLiked);

// "Quiz" or "Event", as events and widgets are named.
QString WordFor(QuizKind kind);

}  // namespace tollivar
