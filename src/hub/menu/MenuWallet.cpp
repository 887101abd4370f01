#include "hub/menu/MenuWallet.h"

#include <algorithm>

#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kTicketCountSeconds = 2.5f;

float TakeOff(int index) {
    constexpr float kRewardsPerSecond = 14;
    return static_cast<float>(index) / kRewardsPerSecond;
}

}  // namespace

void MenuWallet::ShowStored() {
    Text_TotalTicket.Set(PlayerPrefsHelper::LoadTicket());
    Text_AmazingCardCount.Set(PlayerPrefsHelper::LoadAmazingCardCount());
}

Tween MenuWallet::LoginTicketsAnim() {
    constexpr int kFlying = 26;
    return FlyTickets(kFlying, 0.1f);
}

void MenuWallet::ChallengeTicketsAnim(int tickets) {
    constexpr int kWorthOfOne = 20;
    constexpr int kMostFlying = 35;
    PlayerPrefsHelper::AddTicket(tickets);
    const int flying = std::clamp(tickets / kWorthOfOne, 1, kMostFlying);
    FlyTickets(flying + 1, kTicketCountSeconds / static_cast<float>(flying));
}

void MenuWallet::PayPacks(int packs) {
    constexpr float kCountSecondsEach = 0.275f;
    PlayerPrefsHelper::AddAmazingCardCount(packs);
    for (int index = 0; index < packs; ++index) AddAmazingCardItem(TakeOff(index), 0.55f);
    Text_AmazingCardCount.RunTo(PlayerPrefsHelper::LoadAmazingCardCount(),
                                static_cast<float>(packs) * kCountSecondsEach, Ease::Linear);
}

Tween MenuWallet::FlyTickets(int count, float secondsEach) {
    for (int index = 0; index < count; ++index) AddTicketItem(TakeOff(index), secondsEach);
    return Text_TotalTicket.RunTo(PlayerPrefsHelper::LoadTicket(), kTicketCountSeconds);
}

void MenuWallet::AddTicketItem(float delay, float duration) const {
    FlyReward(Image_TotalTicket, {.delay = delay, .seconds = duration}).Then([] { Play(SFXType::Tap); });
}

void MenuWallet::AddAmazingCardItem(float delay, float duration) const {
    FlyReward(Panel_Bag, {.sprite = "Item/pack", .delay = delay, .seconds = duration, .ease = Ease::InExpo});
}

}  // namespace tollivar
