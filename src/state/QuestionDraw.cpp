/*
 * Draws random question ids for a game. A range of ids is built, filtered by what has been
 * answered, then put in random order and cut by RandomFew. GetUnansweredRandomList prefers ids
 * that are not in the answered list, while CollectionOptimization leans towards the highest ids
 * once most questions have been answered.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/Random.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/ShuffleHelper.h"

namespace tollivar {
namespace {

// The share of the draws from a hundred-slot table that favour the newest.
constexpr float ForcedReadingNewQuizProbability = 0.6f;

struct CollectionShares {
    float TotalAnswerThresholdPercentage;  // answered, before the newest are favoured
    float NewQuizPercentage;               // counted as the newest
};

CollectionShares SharesFor(int total) {
    if (total <= 100) return {0.85f, 0.2f};
    if (total < 1000) return {0.9f, 0.15f};
    return {0.95f, 0.1f};
}

// The range is half-open: Ids(3, 6) gives 3, 4 and 5, and a max at or below min gives an empty
// list.
std::vector<int> Ids(int min, int max) {
    std::vector<int> ids(std::max(0, max - min));
    std::iota(ids.begin(), ids.end(), min);
    return ids;
}

std::vector<int> RandomFew(std::vector<int> ids, std::ptrdiff_t count) {
    ids = Random::Ordered(std::move(ids));
    // Without the clamp, resize would pad a short list with zeros, which are valid ids.
    ids.resize(std::clamp<std::ptrdiff_t>(count, 0, std::ssize(ids)));
    return ids;
}

void Append(std::vector<int>& ids, const std::vector<int>& more) {
    ids.insert(ids.end(), more.begin(), more.end());
}

}  // namespace

std::vector<int> CandidateManager::GetAnsweredList(QuizKind kind, int total) {
    std::vector<int> ids = Ids(0, total);
    std::erase_if(ids, [kind](int id) { return !PlayerPrefsHelper::LoadAnswered(kind, id); });
    return ids;
}

std::vector<int> CandidateManager::GetUnansweredRandomList(int total, int days, std::vector<int> answered) {
    if (std::ssize(answered) >= total) return GetRandomList(total, days);

    std::ranges::sort(answered);
    std::vector<int> pool = Ids(0, total);
    std::erase_if(pool, [&](int id) { return std::ranges::binary_search(answered, id); });
    if (std::ssize(pool) < days) {
        // Ids at or above the total are outside this draw, so they must not fill the gap. With 3
        // left in the pool and 10 days, 7 answered ones are added.
        std::erase_if(answered, [total](int id) { return id >= total; });
        Append(pool, RandomFew(answered, days - std::ssize(pool)));
    }
    return RandomFew(pool, days);
}

std::vector<int> CandidateManager::GetRandomList(int min, int max, int length) {
    return RandomFew(Ids(min, max), length);
}

std::vector<int> CandidateManager::CollectionOptimization(int days, int total, int answered) {
    const CollectionShares shares = SharesFor(total);
    const bool hasSeenMost =
        static_cast<float>(answered) / static_cast<float>(total) > shares.TotalAnswerThresholdPercentage;
    if (!hasSeenMost || !ShuffleHelper::RollTable(std::round(ForcedReadingNewQuizProbability * 100)))
        return GetRandomList(total, days);

    // With a total of 128 the share is 19.2, rounded up to 20, so the newest are 108 to 127. For 7
    // days, 4 come from there and 3 from 0 to 107; the two ranges never share an id.
    const int firstNew = total - static_cast<int>(std::ceil(shares.NewQuizPercentage * static_cast<float>(total)));
    const int newDays = (days + 1) / 2;
    std::vector<int> ids = GetRandomList(firstNew, total, newDays);
    Append(ids, GetRandomList(firstNew, days - newDays));
    return ids;
}

}  // namespace tollivar
