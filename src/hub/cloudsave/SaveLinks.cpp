/*
 * Moves the list-shaped members of the cloud-save document between the document and their many
 * separate records in the save. Load walks the whole range of ids and builds a complete list,
 * entries without data included. Saving candidates writes the full list, while saving counts and
 * answered flags writes just the entries that hold something. The Save methods do no checking of
 * their own, so a list has to pass IsSound first.
 */
#include "hub/cloudsave/SaveLinks.h"

#include <algorithm>

#include "state/CandidateJson.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar::links {
namespace {

constexpr int kAnswerCount = Quiz::kMaxAnswers;

}  // namespace

std::vector<Candidate> Candidates::Load() {
    return CandidateManager::GetAllCandidate();
}

void Candidates::Save(const std::vector<Candidate>& candidates) {
    // The position in the list is the id the record is saved under, so the order must stay as Load
    // gave it.
    for (int id = 0; const Candidate& candidate : candidates) PlayerPrefsHelper::SaveCandidate(id++, candidate);
}

bool Candidates::IsSound(const std::vector<Candidate>& candidates) {
    // What the save would refuse to read back must not replace a good record. Every record has supporters.
    for (int id = 0; const Candidate& candidate : candidates) {
        if (!ParseCandidate(id++, json::Write(candidate)) || candidate.supporter <= 0) return false;
    }
    return candidates.size() == kCandidateCount;
}

std::vector<QuizDataModel> AnswerCounts::Load() const {
    std::vector<QuizDataModel> counts;
    const int total = QuizLibrary::Total(kind);
    for (int candidate = 0; candidate < kCandidateCount; ++candidate) {
        for (int question = 0; question < total; ++question) {
            for (int answer = 0; answer < kAnswerCount; ++answer) {
                // The answer varies fastest and zero counts are included, so the list has
                // kCandidateCount * total * kAnswerCount entries.
                counts.push_back(
                    {candidate, question, answer, PlayerPrefsHelper::LoadAnalysis(kind, candidate, question, answer)});
            }
        }
    }
    return counts;
}

void AnswerCounts::Save(const std::vector<QuizDataModel>& counts) const {
    for (const auto& [candidate, question, answer, count] : counts) {
        // A count of zero or less writes nothing, so the save keeps what it has for that answer.
        if (count > 0) PlayerPrefsHelper::SaveAnalysis(kind, candidate, question, answer, count);
    }
}

bool AnswerCounts::IsSound(const std::vector<QuizDataModel>& counts) {
    return std::ranges::all_of(counts, [](const QuizDataModel& entry) {
        // QId has no upper limit here, since the document may come from a device with more
        // questions.
        return entry.CId >= 0 && entry.CId < kCandidateCount && entry.QId >= 0 && entry.AId >= 0 &&
               entry.AId < kAnswerCount;
    });
}

std::vector<AnsweredForCandidateModel> AnsweredForCandidates::Load() const {
    std::vector<AnsweredForCandidateModel> lists;
    const int total = QuizLibrary::Total(kind);
    for (int candidate = 0; candidate < kCandidateCount; ++candidate) {
        lists.push_back({candidate, std::vector<bool>(total)});
        for (int question = 0; question < total; ++question) {
            lists.back().QAns[question] = PlayerPrefsHelper::LoadAnsweredForCandidate(kind, candidate, question);
        }
    }
    return lists;
}

void AnsweredForCandidates::Save(const std::vector<AnsweredForCandidateModel>& lists) const {
    // The position names the candidate and CId is not consulted; Load puts candidate n at position
    // n.
    for (int candidate = 0; candidate < std::ssize(lists); ++candidate) {
        const std::vector<bool>& answered = lists[candidate].QAns;
        for (int question = 0; question < std::ssize(answered); ++question) {
            // Unset flags are skipped, so a merge cannot clear an answer already recorded.
            if (answered[question]) PlayerPrefsHelper::SaveAnsweredForCandidate(kind, candidate, question);
        }
    }
}

bool AnsweredForCandidates::IsSound(const std::vector<AnsweredForCandidateModel>& lists) {
    // A shorter list is accepted. The limit keeps the positions that Save uses as ids below
    // kCandidateCount.
    return lists.size() <= kCandidateCount;
}

}  // namespace tollivar::links
