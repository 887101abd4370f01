#pragma once

#include <QString>

#include "state/QuizKind.h"

namespace tollivar {

// Rounded down to a whole percent: "66%".
QString WinPercentageText(int wins, int losses);

// How many questions of a kind have been answered with one candidate.
struct TrainingProgress {
    static TrainingProgress Of(QuizKind kind, int candidate);

    float Share() const { return answered < total ? static_cast<float>(answered) / static_cast<float>(total) : 1; }
    QString PercentageText() const;

    int answered = 0;
    int total = 0;
};

}  // namespace tollivar
