/*
 * Answers questions about many saved entries by loading them one at a time, over the candidates or
 * over the ids below a total.
 */
#include "state/QuizPrefs.h"

#include "engine/Step.h"

namespace tollivar {

int QuizPrefs::LoadAnalysis(QuizKind kind, int question, int answer) {
    for (int candidate = 0; candidate < kCandidateCount; ++candidate) {
        if (const int count = LoadAnalysis(kind, candidate, question, answer); count > 0) return count;
    }
    return 0;
}

int QuizPrefs::LoadTipsCount(QuizKind kind, int total) {
    int count = 0;
    for (int id = 0; id < total; ++id) {
        if (LoadAnswered(kind, id) && LoadNeedTips(kind, id)) ++count;
    }
    return count;
}

void QuizPrefs::CleanTipsCount(QuizKind kind, int total) {
    const Step step;
    for (int id = 0; id < total; ++id) {
        // Unanswered ids are skipped, as LoadTipsCount skips them, so their flags stay as they
        // are.
        if (LoadAnswered(kind, id)) SaveNeedTips(kind, id, false);
    }
}

}  // namespace tollivar
