/*
 * Holds the chain of challenges as a table and answers whether one is met, how far it is and what
 * it pays. A challenge's id is its position in the table, and PlayerPrefs stores the id of the
 * current one. Progress is read through a function in each row, so it follows the save without
 * being copied here. Counted challenges compare that number with a goal, while feats only report
 * achieved or not; GetChallengeStatus picks the right comparison and CheckChallengeIsPass applies
 * it to the current id.
 */
#include "hub/progress/Challenges.h"

#include <array>

#include "hub/progress/Collected.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;
using enum ChallengeRewardType;

// Serves both as the goal that marks a row as a feat and as the progress of an achieved one.
constexpr int kFeat = 0;
// Below every goal in the table, feats included, so a comparison with a goal fails too.
constexpr int kNotAchieved = -1;
constexpr const char* kWhite = "#FFFFFF";
constexpr const char* kBlack = "#000000";

// Turns a yes-or-no loader into the int function that a row needs. The loader is a template
// argument because a plain function pointer cannot carry it: true gives 0, false gives -1.
template <bool (*IsAchieved)()>
int Feat() {
    return IsAchieved() ? kFeat : kNotAchieved;
}

// The level challenges say "any candidate", but look only at the one being played.
int PlayedLevel() {
    return CandidateManager::GetSelectedCandidate().level;
}

// One row of the chain. Ids are positions, so inserting or moving a row changes what a saved
// current id means, as well as the fixed ids 9 in this file and 14 in NicknameCodes. A row too few
// would leave the last one zeroed, with a null progress function.
struct Link {
    const char* title;
    const char* description;
    int goal;
    int (*progress)();
    // The unit depends on rewardType: 350 coupons in row 0, 3 packs in row 1, 2 hours in row 3.
    int reward;
    ChallengeRewardType rewardType;
    const char* textColor = kWhite;
};

// clang-format off
constexpr std::array<Link, ChallengeCount> kChain{{
    /*  0 */ {"#前進凱道", "使用任何一位候選人，贏得2場單機比賽。",
              2, Prefs::LoadChallenge0CurrentValue, 350, UpgradeCoupon},
    /*  1 */ {"#漸入佳境", "將任何一名角色升級到5級。",
              5, PlayedLevel, 3, Card},
    /*  2 */ {"#菜鳥徽章收藏家", "收集到3枚徽章",
              3, GetBadgeUnlockedCount, 450, UpgradeCoupon},
    /*  3 */ {"#30而立", "在任何一場比賽中，你的最終得票數超過30%。",
              kFeat, Feat<Prefs::LoadChallenge3CurrentValue>, 2, Power, kBlack},
    /*  4 */ {"#線上對戰大師", "使用任何一位候選人，贏得3場線上比賽。",
              3, Prefs::LoadChallenge4CurrentValue, 450, UpgradeCoupon},
    /*  5 */ {"#聲勢漸旺", "將任何一名角色升級到8級。",
              8, PlayedLevel, 550, UpgradeCoupon},
    /*  6 */ {"#菜鳥卡片收藏家", "收集到 5 張驚奇卡",
              5, GetAmazingCardUnlockedCount, 3, Card},
    /*  7 */ {"#富到流油", "當你勝選時，資金是所有候選人中最多的。",
              kFeat, Feat<Prefs::LoadChallenge7CurrentValue>, 600, UpgradeCoupon},
    /*  8 */ {"#票數過半", "在任何一場比賽中，你的最終得票數超過50%。",
              kFeat, Feat<Prefs::LoadChallenge8CurrentValue>, 6, Power, kBlack},
    /*  9 */ {"#驚奇無限", "分享一張驚奇卡在你的社交媒體上",
              kFeat, Feat<Prefs::LoadChallenge9CurrentValue>, 400, UpgradeCoupon},
    /* 10 */ {"#職業卡片收藏家", "收集到20張驚奇卡",
              20, GetAmazingCardUnlockedCount, 5, Card},
    /* 11 */ {"#徽章收藏專家", "收集到15枚徽章",
              15, GetBadgeUnlockedCount, 900, UpgradeCoupon},
    /* 12 */ {"#輸就是贏", "使用任何一位候選人，輸掉5場單機比賽。",
              5, Prefs::LoadChallenge12CurrentValue, 1150, UpgradeCoupon},
    /* 13 */ {"#步上軌道", "將任何一名角色升級到15級。",
              15, PlayedLevel, 8, Power},
    /* 14 */ {"#散盡家財", "使用山豬董，在2場單機比賽中選到破產。",
              2, Prefs::LoadChallenge14CurrentValue, 3000, UpgradeCoupon},
    /* 15 */ {"#破產邊緣人", "當你勝選時，資金是所有候選人中最少的。",
              kFeat, Feat<Prefs::LoadChallenge15CurrentValue>, 1050, UpgradeCoupon},
    /* 16 */ {"#卡片收藏大師", "收集到 40 張驚奇卡",
              40, GetAmazingCardUnlockedCount, 10, Card},
    /* 17 */ {"#徽章達人", "收集到25枚徽章",
              25, GetBadgeUnlockedCount, 1500, UpgradeCoupon},
    /* 18 */ {"#長大成人", "將任何一名角色升級到50級。",
              50, PlayedLevel, 1500, UpgradeCoupon},
    /* 19 */ {"#理所當然", "使用山羌弟，在10場比賽中選到破產。",
              10, Prefs::LoadChallenge19CurrentValue, 1650, UpgradeCoupon},
    /* 20 */ {"#眾望所歸", "在任何一場比賽中，你的最終得票數超過65%。",
              kFeat, Feat<Prefs::LoadChallenge20CurrentValue>, 1500, UpgradeCoupon, kBlack},
    /* 21 */ {"#六六大順", "將任何一名角色升級到66級。",
              66, PlayedLevel, 2000, UpgradeCoupon},
    /* 22 */ {"#徽章達人", "收集到30枚徽章",
              30, GetBadgeUnlockedCount, 5, Card},
    /* 23 */ {"#顏面不保", "使用任何一位候選人，輸掉5場線上比賽。",
              5, Prefs::LoadChallenge23CurrentValue, 750, UpgradeCoupon},
    /* 24 */ {"#扳回一城", "使用任何一位候選人，贏得8場線上比賽。",
              8, Prefs::LoadChallenge24CurrentValue, 4, Power},
    /* 25 */ {"#逼近極限", "收集到 50 張驚奇卡",
              50, GetAmazingCardUnlockedCount, 5, Card},
    /* 26 */ {"#常勝將軍", "使用任何一位候選人，連續贏得3場線上比賽。",
              3, Prefs::LoadChallenge26CurrentValue, 900, UpgradeCoupon},
    /* 27 */ {"#王朝確立", "使用任何一位候選人，連續贏得3場單機比賽。",
              3, Prefs::LoadChallenge27CurrentValue, 2, Power},
    /* 28 */ {"#滿手好牌", "收集到 60 張驚奇卡",
              60, GetAmazingCardUnlockedCount, 5, Card},
    /* 29 */ {"#逆風高灰", "使用任何一位候選人，輸掉8場單機比賽。",
              8, Prefs::LoadChallenge29CurrentValue, 750, UpgradeCoupon},
    /* 30 */ {"#強強聯手", "將3名角色升級到60級。",
              3, GetCharacterSixtyLevelCount, 850, UpgradeCoupon},
    /* 31 */ {"#極限之巔", "在任何一場比賽中，你的最終得票數超過80%。",
              kFeat, Feat<Prefs::LoadChallenge31CurrentValue>, 3500, UpgradeCoupon, kBlack},
    /* 32 */ {"#九九神功", "將任何一名角色升級到99級。",
              99, PlayedLevel, 1500, UpgradeCoupon},
    /* 33 */ {"#應有盡有", "收集到 80 張驚奇卡",
              80, GetAmazingCardUnlockedCount, 8, Card},
    /* 34 */ {"#掌握王牌", "將5名角色升級到99級。",
              5, GetCharacterNinetyNineLevelCount, 3750, UpgradeCoupon},
}};
// clang-format on

bool Exists(int id) {
    return id >= 0 && id < ChallengeCount;
}

}  // namespace

// Copies the row into an item that the caller owns. Current progress is not part of it and comes
// from GetChallengeCurrentValue.
std::optional<ChallengeItem> GetChallenge(int id) {
    if (!Exists(id)) return std::nullopt;
    const Link& link = kChain[id];
    return ChallengeItem{.Id = id,
                         .Title = link.title,
                         .Description = link.description,
                         .GoalValue = link.goal,
                         .DisplayGoalValue = link.goal != kFeat,
                         .RewardType = link.rewardType,
                         .RewardValue = link.reward,
                         .TextColor = link.textColor};
}

bool IsChallengeChainFinished() {
    // The ids run from 0 to 34, so a current id of 35 means that the last challenge is behind the
    // player.
    return Prefs::LoadChallengeCurrentID() >= ChallengeCount;
}

// Checks the id before indexing, so one outside the chain gives -1 instead of reading past the
// table.
int GetChallengeCurrentValue(int id) {
    return Exists(id) ? kChain[id].progress() : kNotAchieved;
}

// Meaningful for feats only: a counted challenge at 0 also differs from -1 and would pass.
bool ChallengeStatus(int id) {
    return GetChallengeCurrentValue(id) != kNotAchieved;
}

// The goal comes first and the id second. An unknown id yields -1 and so fails for any goal of 0
// or more.
bool ChallengeStatus(int goal, int id) {
    return GetChallengeCurrentValue(id) >= goal;
}

bool GetChallengeStatus(int goal, int id) {
    // The whole && expression is the condition. A feat ignores the goal passed in; a counted
    // challenge or an unknown id goes to the comparison.
    return Exists(id) && kChain[id].goal == kFeat ? ChallengeStatus(id) : ChallengeStatus(goal, id);
}

// With challenge 2 current, 2 badges give 2 >= 3 and fail, while a third one passes. Once the
// chain is finished the id no longer exists and the result is false.
bool CheckChallengeIsPass() {
    const int id = Prefs::LoadChallengeCurrentID();
    return Exists(id) && GetChallengeStatus(kChain[id].goal, id);
}

void NoteCardShared() {
    // The position of the sharing challenge in the table.
    constexpr int kShareACard = 9;
    if (Prefs::LoadChallengeCurrentID() == kShareACard) Prefs::SaveChallenge9CurrentValue(true);
}

QString RewardDescription(const ChallengeItem& challenge) {
    constexpr const char* RewardDescriptionStr = "當你完成了%1,立刻能拿到%2!";
    // Indexed by the value of ChallengeRewardType, so the order must follow the enum: coupon,
    // power, card. Challenge 0 reads "350張升級券".
    constexpr std::array kUnits{"張升級券", "小時無限能量", "包驚奇卡"};
    const QString reward = QString::number(challenge.RewardValue) + kUnits.at(static_cast<int>(challenge.RewardType));
    // Both places are filled in one call, so a percent sign followed by a digit in the title would
    // not be taken for a placeholder.
    return QString(RewardDescriptionStr).arg(challenge.Title, reward);
}

// Power names its hours, as in "無限2小時" for challenge 3; the other types show a plain amount, as in
// "+ 350" for challenge 0.
QString RewardCaption(const ChallengeItem& challenge) {
    return QString(challenge.RewardType == Power ? "無限%1小時" : "+ %1").arg(challenge.RewardValue);
}

}  // namespace tollivar
