#pragma once

#include "hub/menu/MenuPopup.h"
#include "hub/progress/Challenges.h"

namespace tollivar {

class AdOffer;
class MenuFront;
class MenuWallet;

// The challenge panel: the current goal, or its reward once it is met.
class ChallengeManager {
public:
    ChallengeManager(const MenuFront& front, MenuWallet& wallet, AdOffer& ads);

    void EnableChallenge() { Init(); }
    void Close() const;

    MenuPopup Panel_Challenge;

private:
    void Init();
    void InitNewChallenge();
    void DisableChallenge() const;
    // Gives whether the challenge is met.
    bool Show(const ChallengeItem& challenge);

    void GetRewards() { Pay(myChallengeItem.Id, 1); }
    void GetDoubleRewards(int id) { Pay(id, 2); }
    void ShowRewardedADs_Challenge();
    void FinishedRewardedAD(int id);
    void Pay(int id, int times);

    const MenuFront& front_;
    MenuWallet& wallet_;
    AdOffer& ads_;
    ChallengeItem myChallengeItem;
};

}  // namespace tollivar
