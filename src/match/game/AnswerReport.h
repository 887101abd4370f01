#pragma once

#include "state/QuizKind.h"

namespace tollivar {

// The traces that an answer leaves outside its match: analytics, the collection, the shared count and a cheer point.
void ReportAnswer(QuizKind kind, int candidate, int question, int answer);

}  // namespace tollivar
