#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "state/Quiz.h"

namespace tollivar {

// How often each answer of a question was chosen.
using AnswerCounts = std::array<int, Quiz::kMaxAnswers>;

std::int64_t TotalOf(const AnswerCounts& counts);
bool HasAny(const AnswerCounts& counts);
// A whole percentage; a half goes to the even one.
int PercentOf(int count, std::int64_t total);

// The counts of one question as answered with one candidate.
struct AnswerStatistics {
    using Done = std::function<void(const AnswerCounts&)>;

    AnswerCounts Mine() const;
    // Everybody's counts: at once from the day's cache when that holds any, else later from the cloud. What the cloud
    // says is cached whether or not anyone still waits; no answer counts as zeros.
    void LoadGroupAnalysisData(const Done& done) const;
    void LoadGroupAnalysisFromLocal(const Done& done) const;
    void LoadGroupAnalysisFromAzure(const Done& done) const;

    QuizKind kind;
    int question;
    int candidate;
};

}  // namespace tollivar
