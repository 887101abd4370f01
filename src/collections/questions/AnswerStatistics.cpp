/*
 * Gathers how often each answer of a question was chosen, either from the player's own saved
 * counts or from everybody's. Group counts come from the local cache while it is less than a day
 * old and holds something, and otherwise from the cloud, whose reply is cached before it is handed
 * on. Callers get their result through a callback, which may run before the load call returns.
 */
#include "collections/questions/AnswerStatistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Clock.h"
#include "engine/Step.h"
#include "services/AzureCosmosDBClient.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

constexpr double kCacheHours = 24;

// The loader is a parameter so that own and cached group counts are read alike, one call per
// answer index from 0.
AnswerCounts Read(const AnswerStatistics& of, int (*load)(QuizKind, int, int, int)) {
    AnswerCounts counts{};
    for (int answer = 0; int& count : counts) count = load(of.kind, of.candidate, of.question, answer++);
    return counts;
}

void Cache(const AnswerStatistics& of, const AnswerCounts& counts) {
    const Step step;
    for (int answer = 0; const int count : counts) {
        PlayerPrefsHelper::SaveGroupAnalysisAzure(of.kind, of.candidate, of.question, answer++, count);
    }
    // One time for the question, whichever candidate it was fetched for.
    PlayerPrefsHelper::SaveGroupAnalysisPreDatetimeAzure(of.kind, Clock::Now(), of.question);
}

}  // namespace

// The 64-bit start value makes the whole sum 64-bit, so large int counts cannot overflow it.
std::int64_t TotalOf(const AnswerCounts& counts) {
    return std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
}

bool HasAny(const AnswerCounts& counts) {
    return std::ranges::max(counts) > 0;
}

// With the usual rounding mode, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives 38. A
// total of zero gives 0 instead of dividing.
int PercentOf(int count, std::int64_t total) {
    return total > 0 ? static_cast<int>(std::nearbyint(count / static_cast<double>(total) * 100)) : 0;
}

AnswerCounts AnswerStatistics::Mine() const {
    return Read(*this, PlayerPrefsHelper::LoadAnalysis);
}

void AnswerStatistics::LoadGroupAnalysisData(const Done& done) const {
    const QDateTime fetched = PlayerPrefsHelper::LoadGroupAnalysisPreDatetimeAzure(kind, question);
    // An age of exactly 24 hours already goes to the cloud.
    Clock::HoursSince(fetched) >= kCacheHours ? LoadGroupAnalysisFromAzure(done) : LoadGroupAnalysisFromLocal(done);
}

void AnswerStatistics::LoadGroupAnalysisFromLocal(const Done& done) const {
    const AnswerCounts cached = Read(*this, PlayerPrefsHelper::LoadGroupAnalysisAzure);
    // Cached zeros count as no data, so such a question is asked about again even within the day.
    HasAny(cached) ? done(cached) : LoadGroupAnalysisFromAzure(done);
}

void AnswerStatistics::LoadGroupAnalysisFromAzure(const Done& done) const {
    // The lambda copies the whole struct, because the reply can come after the caller's object is
    // gone.
    const auto arrived = [self = *this, done](const std::optional<AnalysisEntity>& row) {
        const AnswerCounts counts = row ? row->Counts() : AnswerCounts{};
        Cache(self, counts);
        done(counts);
    };
    AzureCosmosDBClient::instance->GetAnalysisEntity(MinorTypeOf(kind), question, candidate, arrived);
}

}  // namespace tollivar
