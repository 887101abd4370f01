/*
 * Turns match results and answered questions into shares and percentages, with the empty cases
 * settled before any division.
 */
#include "hub/profile/ProfileRules.h"

#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar {

QString WinPercentageText(int wins, int losses) {
    // Also catches 0 wins and 0 losses, which would divide by zero.
    if (wins <= 0 || losses < 0) return "0%";
    // Added in 64 bits, so large records cannot overflow. 2 wins and 1 loss give 0.666…, cut to
    // "66%".
    const float share = static_cast<float>(wins) / static_cast<float>(qint64{wins} + losses);
    return QString::number(static_cast<int>(share * 100)) + '%';
}

TrainingProgress TrainingProgress::Of(QuizKind kind, int candidate) {
    TrainingProgress progress{.total = QuizLibrary::Total(kind)};
    for (int question = 0; question < progress.total; ++question) {
        if (PlayerPrefsHelper::LoadAnsweredForCandidate(kind, candidate, question)) ++progress.answered;
    }
    return progress;
}

QString TrainingProgress::PercentageText() const {
    // With no questions at all this is "100%"; 1 of 3 gives "33.33%".
    return answered < total ? QString::number(Share() * 100, 'f', 2) + '%' : "100%";
}

}  // namespace tollivar
