/*
 * Reads and changes the saved candidates through PlayerPrefsHelper. Nearly everything here goes
 * through GetCandidate, which creates and saves a record when none is loaded, so even a count or a
 * list may write. A lock change loads a copy, alters it and saves it back; a copy taken earlier is
 * then out of date, and saving it would undo the change.
 */
#include "state/CandidateManager.h"

#include <algorithm>

#include "state/PlayerPrefsHelper.h"
#include "state/ShuffleHelper.h"

namespace tollivar {
namespace {

void SetLock(int id, bool isLock) {
    // Must come before GetCandidate, which would create and save a record under the unknown id.
    if (id < 0 || id >= kCandidateCount) return;  // an offer that names nobody
    Candidate candidate = CandidateManager::GetCandidate(id);
    candidate.isLock = isLock;
    PlayerPrefsHelper::SaveCandidate(id, candidate);
}

std::vector<int> ShuffledUnselectedIds(bool withLocked) {
    const int selected = PlayerPrefsHelper::LoadSelectedCandidateID();
    std::vector<int> ids;
    for (int id = 0; id < kCandidateCount; ++id) {
        // With withLocked set, the test ends before GetCandidate and no record is loaded or
        // created.
        if (id != selected && (withLocked || !CandidateManager::GetCandidate(id).isLock)) ids.push_back(id);
    }
    return ShuffleHelper::Shuffle(ids);
}

}  // namespace

Candidate CandidateManager::GetCandidate(int id) {
    if (auto saved = PlayerPrefsHelper::LoadCandidate(id)) return std::move(*saved);
    Candidate candidate = CandidateInit(id);
    // The new record holds randomly drawn gains for its next level; saving it at once lets later
    // reads show the same offer.
    PlayerPrefsHelper::SaveCandidate(id, candidate);
    return candidate;
}

Candidate CandidateManager::GetSelectedCandidate() {
    return GetCandidate(PlayerPrefsHelper::LoadSelectedCandidateID());
}

std::vector<Candidate> CandidateManager::GetAllCandidate() {
    std::vector<Candidate> candidates;
    for (int id = 0; id < CandidateCount; ++id) candidates.push_back(GetCandidate(id));
    return candidates;
}

std::optional<std::vector<Candidate>> CandidateManager::GetUnselectedCandidateArray(int count) {
    // The selected candidate is left out, so at most 14 of the 15 can be returned.
    if (count >= CandidateCount) return std::nullopt;
    std::vector<Candidate> candidates;
    // Locked ones are left out as well, so the result may be shorter than asked: a count of 3 with
    // two others unlocked gives two. The ids come shuffled, which makes the first ones a random
    // pick.
    for (const int id : GetUnselectedCandidateIDArray_ExcludeLock()) {
        if (std::ssize(candidates) < count) candidates.push_back(GetCandidate(id));
    }
    return candidates;
}

int CandidateManager::GetUnlockCandidateCount() {
    return static_cast<int>(std::ranges::count(GetAllCandidate(), false, &Candidate::isLock));
}

bool CandidateManager::IsAllCandidateArrivedatLevel(int level) {
    for (int id = 0; id < CandidateCount; ++id) {
        if (GetCandidate(id).level >= level) return true;
    }
    return false;
}

std::vector<int> CandidateManager::GetUnselectedCandidateIDArray() {
    return ShuffledUnselectedIds(true);
}

std::vector<int> CandidateManager::GetUnselectedCandidateIDArray_ExcludeLock() {
    return ShuffledUnselectedIds(false);
}

void CandidateManager::UnlockCandidate(int id) {
    SetLock(id, false);
}

void CandidateManager::LockCandidate(int id) {
    SetLock(id, true);
}

void CandidateManager::UnlockAllHiddenCandidate() {
    // Ids 5, 6 and 14 are each loaded and saved separately.
    std::ranges::for_each(HiddenCandidateArray, UnlockCandidate);
}

void CandidateManager::LockAllHiddenCandidate() {
    std::ranges::for_each(HiddenCandidateArray, LockCandidate);
}

}  // namespace tollivar
