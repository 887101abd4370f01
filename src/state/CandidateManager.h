#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "state/Candidate.h"
#include "state/CandidatetDefaultValue.h"
#include "state/Limits.h"
#include "state/QuizKind.h"

namespace tollivar {

// The candidates: who they are, how they grow, and how a match is set up. It keeps no state; records are copies, so a
// change counts only once it is saved with PlayerPrefsHelper::SaveCandidate.
class CandidateManager {
public:
    static constexpr int CandidateCount = kCandidateCount;
    static constexpr int NormalQuizCount = 725;  // built in; QuizLibrary::Total knows about downloads too
    static constexpr int EventQuizCount = 187;
    static constexpr int Min_Days = 3;
    static constexpr int Max_Days = 8;
    static constexpr int Min_Levels = 1;
    static constexpr int Max_Levels = 99;
    static constexpr int CompetitorLevelParameter = 5;  // how far a rival's level may be from the player's
    static constexpr std::int64_t Base_Supporter = 5'000'000;
    static constexpr std::int64_t Base_Funds = 100'000'000;
    static constexpr float Base_Voterate = 0.5f;
    static constexpr int AskingPeopleCount = 3;

    static constexpr std::array HiddenCandidateArray{5, 6, 14};
    static constexpr std::array<int, CandidateCount> Candidate_Sprite_Waitask_CountArray{20, 20, 20, 20, 30, 10, 10, 10,
                                                                                         10, 10, 10, 20, 20, 20, 20};
    static const std::array<QString, CandidateCount> StrCandidateNameArray;
    static const std::array<QString, kRegionTagCount> StrAreaArray;
    static const std::array<QString, kAgeTagCount> StrAgeArray;

    // Definitions (CandidateDefinitions.cpp). An unknown id gets candidate 0's.
    static CandidatetDefaultValue GetCandidateDefaultValue(int id);
    static std::vector<CandidatetDefaultValue> GetAllCandidateDefaultValue();

    // Saved records (CandidateManager.cpp). Reading a missing record creates and saves it.
    static Candidate GetCandidate(int id);
    static Candidate GetCandidate(int id, bool /*unused*/) { return GetCandidate(id); }  // the flag changes nothing
    static Candidate GetSelectedCandidate();
    static std::vector<Candidate> GetAllCandidate();
    static std::optional<std::vector<Candidate>> GetUnselectedCandidateArray(int count);
    static int GetUnlockCandidateCount();
    // Despite its name: whether any candidate has reached the level.
    static bool IsAllCandidateArrivedatLevel(int level);
    static std::vector<int> GetUnselectedCandidateIDArray();  // both shuffled
    static std::vector<int> GetUnselectedCandidateIDArray_ExcludeLock();
    static void UnlockCandidate(int id);
    static void LockCandidate(int id);
    static void UnlockAllHiddenCandidate();
    static void LockAllHiddenCandidate();

    // Levels (CandidateLevels.cpp). Only the check saves.
    static Candidate CandidateInit(int id);
    static Candidate CandidateInit(int id, bool /*unused*/) { return CandidateInit(id); }
    static CandidateValueItem GetNextUpgradeValue(int id);
    static int GetNextUpgradePrice(int id, const CandidateValueItem& values);
    static Candidate& CandidateUpgrade(Candidate& candidate, int level);
    // Replaces values that have strayed from what the definition gives at the record's level, and saves the record.
    static void CheckCandidateValueIsNormal(Candidate candidate);

    // Match set-up (MatchSetUp.cpp). The two GameInit forms save the match into the selected candidate's record.
    static void GameInit();
    static void GameInit_Online(const std::vector<MemberItem>& members);
    static int DaysOfMatch(int level);
    static std::optional<std::vector<Candidate>> GetCompetitorCandidate(int count);
    static void CheerInit(Candidate& candidate);

    // Names (RandomNames.cpp).
    static QString GetNickname(int length);
    static QStringList GetChineseNames(int count);

    // Drawing questions (QuestionDraw.cpp).
    static std::vector<int> GetAnsweredList(QuizKind kind, int total);
    static std::vector<int> GetQuizAnsweredList(int total) { return GetAnsweredList(QuizKind::Normal, total); }
    static std::vector<int> GetEventAnsweredList(int total) { return GetAnsweredList(QuizKind::Event, total); }
    // One distinct id a day in random order, topped up with answered ones only when the others run out.
    static std::vector<int> GetUnansweredRandomList(int total, int days, std::vector<int> answered);
    static std::vector<int> GetRandomList(int max, int length) { return GetRandomList(0, max, length); }
    static std::vector<int> GetRandomList(int min, int max, int length);
    // Another draw, which steers a player who has seen nearly everything to the newest questions.
    static std::vector<int> CollectionOptimization(int days, int total, int answered);
};

}  // namespace tollivar
