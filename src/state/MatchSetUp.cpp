/*
 * Sets up a match for the selected candidate, against the computer or against online opponents,
 * and saves it. Both ways start in BeginMatch, add their rivals through AddRival and end in
 * FinishAndSave, which draws questions and cards and gives the cheer bonuses. The length of the
 * match is fixed first, because the draws depend on it. The bonuses come last, because they are
 * added to in-game values that EnterRace has just reset.
 */
#include <algorithm>

#include "engine/Journal.h"
#include "engine/Random.h"
#include "state/CandidateManager.h"
#include "state/CheerBonus.h"
#include "state/CheerManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

using Manager = CandidateManager;

// The cast keeps the fraction that a whole-number division would drop.
constexpr float kDaysPerLevel = static_cast<float>(Manager::Max_Days - Manager::Min_Days) / Manager::Max_Levels;
constexpr int kLowestApexLevel = 5;
constexpr int kHighestApexLevel = 10;
constexpr int kShortestNickname = 5;
constexpr int kLongestNickname = 9;

CheerBonus CheerBonusOf(int candidateId) {
    // A first place of -1 means that no ranking is saved, and then no place gives a bonus.
    const bool hasRanking = PlayerPrefsHelper::LoadCheerRanking(1) != -1;
    if (!CheerManager::instance->IsCheer() || !hasRanking) return {};
    // Places count from 1 in the store and from 0 in the array. An id saved at two places gets the
    // bonus of the better one.
    for (int place = 1; place <= std::ssize(kCheerBonuses); ++place) {
        if (PlayerPrefsHelper::LoadCheerRanking(place) == candidateId) return kCheerBonuses[place - 1];
    }
    return {};
}

// Records the levels as well as adding the amounts. A second call without EnterRace in between
// would add the amounts twice.
void GiveCheerBonus(Contestant& contestant) {
    const CheerBonus bonus = CheerBonusOf(contestant.id);
    contestant.supporterRootingFor = bonus.supporter;
    contestant.fundsRootingFor = bonus.funds;
    contestant.voterateRootingFor = bonus.voterate;
    const CandidateValueItem added = bonus.Amounts();
    contestant.supporterOnGame += added.Supporter;
    contestant.fundsOnGame += added.Funds;
    contestant.voterateOnGame += added.Voterate;
}

// Has to run before GiveCheerBonus, since it overwrites the in-game values that the bonus is added
// to.
void EnterRace(Contestant& contestant) {
    contestant.supporterOnGame = contestant.supporter;
    contestant.fundsOnGame = contestant.funds;
    contestant.voterateOnGame = contestant.voterate;
    contestant.isWin = contestant.IsOut = contestant.IsBankrupt = false;
}

int DrawCardCount(const Candidate& player) {
    // Needs remainingNumberofDays, so BeginMatch has to come first.
    return Random::Range(1, player.remainingNumberofDays - 1);
}

int DrawRivalLevel(int playerLevel) {
    const int above = Random::Range(0, Manager::CompetitorLevelParameter + 1);
    const int below = Random::Range(0, Manager::CompetitorLevelParameter + 1);
    // Apex mode ignores the player's level. Otherwise the two sides of the window are drawn apart:
    // for level 6, a below of 1 and an above of 2 give the bounds 5 and 9.
    const int level = PlayerPrefsHelper::LoadIsApexMode() ? Random::Range(kLowestApexLevel, kHighestApexLevel + 1)
                                                          : Random::Range(playerLevel - below, playerLevel + above + 1);
    // The window of a player near either end of the scale can reach past it.
    return std::clamp(level, Manager::Min_Levels, Manager::Max_Levels);
}

// Locked candidates stand in only when a save has too few unlocked ones.
std::vector<int> DrawRivalIds(int count) {
    std::vector<int> ids = Manager::GetUnselectedCandidateIDArray_ExcludeLock();
    return std::ssize(ids) >= count ? ids : Manager::GetUnselectedCandidateIDArray();
}

// A downloaded list that is shorter than the match repeats.
std::vector<int> DrawQuestions(QuizKind kind, int days) {
    const int total = QuizLibrary::Total(kind);
    std::vector<int> ids = Manager::GetUnansweredRandomList(total, days, Manager::GetAnsweredList(kind, total));
    // Copies from the front while the list grows: 5, 7, 9 for five days becomes 5, 7, 9, 5, 7. An
    // empty list stays empty, as there is nothing to repeat.
    for (std::size_t next = 0; !ids.empty() && std::ssize(ids) < days; ++next) ids.push_back(ids[next]);
    return ids;
}

Candidate BeginMatch(bool isOnline) {
    Candidate player = Manager::GetSelectedCandidate();
    EnterRace(player);
    player.isOnline = isOnline;
    player.isGameStart = true;
    player.remainingNumberofDays = Manager::DaysOfMatch(player.level);
    // AddRival appends, so rivals already held by the candidate have to go first.
    player.CompetitorArray.clear();
    return player;
}

Competitor& AddRival(Candidate& player, const Contestant& fresh) {
    // Use the returned reference before the next AddRival, because growing the array may move its
    // elements.
    Competitor& rival = player.CompetitorArray.emplace_back(Competitor{fresh});
    EnterRace(rival);
    return rival;
}

void FinishAndSave(Candidate& player) {
    player.NormalQuizArray = DrawQuestions(QuizKind::Normal, player.remainingNumberofDays);
    player.EventQuizArray = DrawQuestions(QuizKind::Event, player.remainingNumberofDays);
    player.NormalQuizForMassSelectionUnlockList.clear();
    player.EventQuizForMassSelectionUnlockList.clear();
    player.EventDays = 0;
    // The player can't bring more cards than the saved count. That count is read here and not
    // lowered.
    player.AmazingCardCount = std::min(DrawCardCount(player), PlayerPrefsHelper::LoadAmazingCardCount());
    // The rivals must be in the array by now, since they get their bonuses in the same pass, and
    // saving has to wait until after it.
    Manager::CheerInit(player);
    PlayerPrefsHelper::SaveCandidate(player.id, player);
}

}  // namespace

void CandidateManager::GameInit() {
    Candidate player = BeginMatch(false);
    const std::vector<Candidate> rivals = GetCompetitorCandidate(Candidate::kRivalCount).value();
    for (const Candidate& fresh : rivals) {
        Competitor& rival = AddRival(player, fresh);
        rival.nickname = GetNickname(Random::Range(kShortestNickname, kLongestNickname + 1));
        rival.AmazingCardCount = DrawCardCount(player);
    }
    FinishAndSave(player);
}

void CandidateManager::GameInit_Online(const std::vector<MemberItem>& members) {
    // Checked before BeginMatch, so the fallback starts from an untouched state.
    if (members.size() < Candidate::kRivalCount) {
        Log("Too few online opponents; setting up a match against the computer");
        GameInit();
        return;
    }
    Candidate player = BeginMatch(true);
    // The first two members become the rivals, so the order of the list decides who plays.
    std::array fresh{CandidateInit(members[0].SelectedCandidateID), CandidateInit(members[1].SelectedCandidateID)};
    for (std::size_t k = 0; k < fresh.size(); ++k) CandidateUpgrade(fresh[k], members[k].Level);
    for (std::size_t k = 0; k < fresh.size(); ++k) {
        Competitor& rival = AddRival(player, fresh[k]);
        rival.nickname = members[k].Name;
        rival.AreaTag = members[k].RegionTag;
        rival.AgeTag = members[k].AgeTag;
        // Limits the draw by the opponent's own card count, as FinishAndSave does for the player.
        rival.AmazingCardCount = std::min(DrawCardCount(player), members[k].AmazingCardCount);
    }
    FinishAndSave(player);
}

int CandidateManager::DaysOfMatch(int level) {
    // The cast drops the fraction: with a step of 2.5 days, level 3 would add 7 days to Min_Days.
    return Min_Days + static_cast<int>(static_cast<float>(level) * kDaysPerLevel);
}

std::optional<std::vector<Candidate>> CandidateManager::GetCompetitorCandidate(int count) {
    // The selected candidate can't be its own rival, which leaves at most CandidateCount - 1 to
    // choose from.
    if (count >= CandidateCount) return std::nullopt;
    const int playerLevel = GetSelectedCandidate().level;
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) levels.push_back(DrawRivalLevel(playerLevel));

    const std::vector<int> ids = DrawRivalIds(count);
    std::vector<Candidate> rivals;
    // The id list may be longer than count; its first entries are used, paired with the levels by
    // position.
    for (int i = 0; i < count; ++i) CandidateUpgrade(rivals.emplace_back(CandidateInit(ids[i])), levels[i]);
    return rivals;
}

void CandidateManager::CheerInit(Candidate& candidate) {
    GiveCheerBonus(candidate);
    std::ranges::for_each(candidate.CompetitorArray, GiveCheerBonus);
}

}  // namespace tollivar
