#pragma once

#include <QString>
#include <optional>

// The chain of challenges, done one at a time.
namespace tollivar {

inline constexpr int ChallengeCount = 35;

enum class ChallengeRewardType { UpgradeCoupon = 0, Power = 1, Card = 2 };

struct ChallengeItem {
    int Id = 0;
    QString Title;
    QString Description;
    int GoalValue = 0;  // 0 for a feat, which only has to happen once
    bool DisplayGoalValue = false;
    ChallengeRewardType RewardType = ChallengeRewardType::UpgradeCoupon;
    int RewardValue = 0;  // tickets, hours of unlimited energy or card packs
    QString TextColor;
};

std::optional<ChallengeItem> GetChallenge(int id);
bool IsChallengeChainFinished();

// A feat is 0 once achieved and -1 before; so is a challenge that does not exist.
int GetChallengeCurrentValue(int id);
bool ChallengeStatus(int id);
bool ChallengeStatus(int goal, int id);
bool GetChallengeStatus(int goal, int id);
// Whether the current challenge is met.
bool CheckChallengeIsPass();
// Counts only while sharing a card is the current challenge.
void NoteCardShared();

// The reward in a sentence, and as the caption of its picture.
QString RewardDescription(const ChallengeItem& challenge);
QString RewardCaption(const ChallengeItem& challenge);

}  // namespace tollivar
