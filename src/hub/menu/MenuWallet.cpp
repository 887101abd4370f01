/*
 * Stores rewards and celebrates them by flying items to the counters. A reward is stored before
 * its counter starts, because the counter runs to the value read back from the store, not to a sum
 * worked out here. The number of items that fly is only for show and does not change what is paid.
 */
#include "hub/menu/MenuWallet.h"

#include <algorithm>

#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

// No reward of the game flies more; a larger one, as a damaged save may hold, would only keep the screen busy.
constexpr int kMostFlying = 35;

}  // namespace

void MenuWallet::ShowStored() {
    Text_TotalTicket.Set(PlayerPrefsHelper::LoadTicket());
    Text_AmazingCardCount.Set(PlayerPrefsHelper::LoadAmazingCardCount());
}

Tween MenuWallet::LoginTicketsAnim() {
    return FlyTickets(shower::kTickets, shower::kFlightSeconds);
}

void MenuWallet::ChallengeTicketsAnim(int tickets) {
    constexpr int kWorthOfOne = 20;
    PlayerPrefsHelper::AddTicket(tickets);
    // One stands for 20 tickets: 100 give 5, so 6 take off below, and 10 give 0, raised to 1 so
    // that the division has no zero.
    const int flying = std::clamp(tickets / kWorthOfOne, 1, kMostFlying);
    FlyTickets(flying + 1, shower::kCountSeconds / static_cast<float>(flying));
}

void MenuWallet::PayPacks(int packs) {
    constexpr float kCountSecondsEach = 0.275f;
    PlayerPrefsHelper::AddAmazingCardCount(packs);
    // 3 packs fly as 3 and count for 0.825 s; 100 fly as 35, yet all 100 are stored.
    const int flying = std::clamp(packs, 0, kMostFlying);
    for (int index = 0; index < flying; ++index) AddAmazingCardItem(shower::TakeOff(index), 0.55f);
    Text_AmazingCardCount.RunTo(PlayerPrefsHelper::LoadAmazingCardCount(),
                                static_cast<float>(flying) * kCountSecondsEach, Ease::Linear);
}

Tween MenuWallet::FlyTickets(int count, float secondsEach) {
    for (int index = 0; index < count; ++index) AddTicketItem(shower::TakeOff(index), secondsEach);
    return Text_TotalTicket.RunTo(PlayerPrefsHelper::LoadTicket(), shower::kCountSeconds);
}

void MenuWallet::AddTicketItem(float delay, float duration) const {
    FlyTicket(Image_TotalTicket, delay, duration);
}

void MenuWallet::AddAmazingCardItem(float delay, float duration) const {
    FlyReward(Panel_Bag, {.sprite = "Item/pack", .delay = delay, .seconds = duration, .ease = Ease::InExpo});
}

}  // namespace tollivar
