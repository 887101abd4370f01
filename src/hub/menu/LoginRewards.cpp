/*
 * Runs two login popups, a daily draw of tickets and a streak of daily claims. The daily amount is
 * drawn when its popup opens and is added to the save when the player takes it. The streak popup
 * shows either a claim button or the time left to wait; a successful claim is celebrated and leads
 * to a newly unlocked candidate or to the ticket animation. Taking tickets from either popup ends
 * with the ticket animation, followed by the pack offer.
 */
#include "hub/menu/LoginRewards.h"

#include "hub/menu/MenuWallet.h"
#include "hub/menu/PackOffer.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kClaimedAlpha = 0.2f;

}  // namespace

LoginRewards::LoginRewards(const Widget& menu, MenuWallet& wallet, PackOffer& packs)
    : Panel_Dailyrewards(menu, "Dailyrewards"),
      Panel_FiveDayrewards(menu, "FiveDayrewards"),
      wallet_(wallet),
      packs_(packs) {
    Panel_Dailyrewards.OnClick("Button_DailyrewardsGet", [this] { GetDailyrewardsTickets(); });
    Panel_Dailyrewards.OnClick("Button_DailyrewardsClose", [this] { DisableDailyrewards(); });
    Panel_FiveDayrewards.OnClick("Button_FiveDayrewardsGet", [this] { GetFiveDayrewardsTickets(); });
    Panel_FiveDayrewards.OnClick("Button_FiveDayrewardsClose", [this] { DisableFiveDayrewards(); });
}

void LoginRewards::EnableDailyrewards() {
    // The draw is held in the member until the player takes it. Closing the popup adds nothing,
    // and the next opening draws again.
    DailyrewardsTicketsCount = DrawDailyrewardsTickets();
    Text(Panel_Dailyrewards.Find("Text_DailyrewardsTicketsCount"))
        .SetText(QString("+%1").arg(DailyrewardsTicketsCount));
    Panel_Dailyrewards.ShowCandidate("Image_Figure", "win");
    Panel_Dailyrewards.Open();
}

void LoginRewards::GetDailyrewardsTickets() {
    Play(SFXType::Tap);
    Panel_Dailyrewards.Hide();
    // The amount is cleared as it is paid, so a second tap during the closing adds 0 tickets.
    PlayerPrefsHelper::AddTicket(std::exchange(DailyrewardsTicketsCount, 0));
    TicketsAnimThenPacks();
}

void LoginRewards::DisableDailyrewards() const {
    Play(SFXType::Close);
    Panel_Dailyrewards.Hide();
    Analytics::DesignEvent("Dailyrewards:Close");
    // Declining the tickets skips their animation but still leads to the pack offer.
    packs_.EnableGetAmazingCard();
}

void LoginRewards::ClickDailyReward() {
    Play(SFXType::Tap);
    CheckFiveDayrewards();
}

void LoginRewards::CheckFiveDayrewards() {
    // A true result means that a day can be claimed now, so waiting is its opposite.
    EnableFiveDayrewards(!CheckFiveDayrewardsAuto());
}

void LoginRewards::EnableFiveDayrewards(bool waiting) {
    Panel_FiveDayrewards.Open();
    ShowStreakDays();
    // The time left is worked out only while waiting; otherwise its panel is hidden and a default
    // value will do.
    SetFiveDayRewardWaitingTimeStatus(waiting, waiting ? TimeToNextClaim() : StreakWait{});
}

void LoginRewards::DisableFiveDayrewards() const {
    Play(SFXType::Tap);
    Panel_FiveDayrewards.Hide();
}

void LoginRewards::ShowStreakDays() {
    MenuPopup& popup = Panel_FiveDayrewards;
    const int claimed = OpenStreak();
    // With 2 days claimed, days 1 and 2 are faded and marked, later days are plain, and nextDay is
    // 3. Both states are set explicitly, because the pictures may still show an earlier streak.
    for (int day = 1; day <= kStreakDays; ++day) {
        // Days count from 1 and the table from 0.
        Text(popup.Find(QString("Text_Day%1Reward").arg(day))).SetNumber(kStreakTickets[day - 1]);
        DayPicture(day).SetAlpha(day <= claimed ? kClaimedAlpha : 1);
        SuccessMark(day).SetShown(day <= claimed);
    }
    popup.Panel().Set("nextDay", claimed + 1);

    const std::optional<int> candidate = NextStreakCandidate();
    // The last day offers either a candidate or tickets, so exactly one of the two pictures is
    // shown.
    popup.Find("Image_Day5Reward_UnlockCandidate").SetShown(candidate.has_value());
    popup.Find("Image_Day5Reward_GetTicket").SetShown(!candidate);
    if (!candidate) return;
    Image(popup.Find("Image_Figure")).SetSprite(CandidateSprite("portrait", *candidate));
    Text(popup.Find("Text_Day5Candidate")).SetText(CandidateManager::StrCandidateNameArray.at(*candidate));
}

void LoginRewards::SetFiveDayRewardWaitingTimeStatus(bool waiting, StreakWait wait) {
    MenuPopup& popup = Panel_FiveDayrewards;
    popup.Find("Panel_RewardWaitingTime").SetShown(waiting);
    // While a reward is ready there is no close button; the popup is left by claiming.
    popup.Find("Button_FiveDayrewardsClose").SetShown(waiting);
    Text(popup.Find("Text_RewardWaitingTime_HR")).SetNumber(wait.hours);
    Text(popup.Find("Text_RewardWaitingTime_Min")).SetNumber(wait.minutes);
    const Button get = popup.Find("Button_FiveDayrewardsGet");
    get.SetShown(!waiting);
    // Makes the button usable again after GetFiveDayrewardsTickets has disabled it; without this
    // it would come back unusable for the next claim.
    SetUsable(get, true);
}

void LoginRewards::GetFiveDayrewardsTickets() {
    Play(SFXType::Tap);
    // Disabled before the claim, so that the button cannot be used again while the celebration
    // plays.
    SetUsable(Panel_FiveDayrewards.Find("Button_FiveDayrewardsGet"), false);
    if (const auto prize = ClaimStreakDay()) {
        CelebrateClaim(*prize);
    } else {
        EnableFiveDayrewards(true);  // the clock was set back while the popup was open
    }
}

// The prize is taken by value because the routine outlives the caller's copy: it is read again
// after the wait.
Routine LoginRewards::CelebrateClaim(StreakPrize prize) {
    constexpr float kPauseSeconds = 0.55f;
    const Widget mark = SuccessMark(prize.day);
    // The mark of an unclaimed day is hidden, so it has to be shown before it can fade in from 0.
    mark.Show();
    mark.Fade(1, kQuickSeconds).From(0);
    if (prize.day < kStreakDays) DayPicture(prize.day).Fade(kClaimedAlpha, kQuickSeconds);
    // The popup stays until the stamp and the pause are over; leaving earlier would cut the
    // celebration short.
    co_await mark.Sequence().Append(StampDown(mark, kQuickSeconds)).Wait(kPauseSeconds);

    if (prize.candidate) {
        // Saved before the scene is loaded, so that the choice is in place when the scene starts.
        PlayerPrefsHelper::SaveSelectedCandidateID_UpgradeDetail(*prize.candidate);
        Game::LoadScene("UpgradeDetail");
    } else {
        FiveDayrewardsTicketsAnim();
    }
}

void LoginRewards::FiveDayrewardsTicketsAnim() const {
    Panel_FiveDayrewards.Hide();
    TicketsAnimThenPacks();
}

Widget LoginRewards::DayPicture(int day) {
    return Panel_FiveDayrewards.Find(QString("Image_Day%1Reward").arg(day));
}

Widget LoginRewards::SuccessMark(int day) {
    return Panel_FiveDayrewards.Find(QString("Image_Day%1RewardSuccess").arg(day));
}

void LoginRewards::TicketsAnimThenPacks() const {
    // The offer waits for the animation to end, so the two do not overlap.
    wallet_.LoginTicketsAnim().Then([this] { packs_.EnableGetAmazingCard(); });
}

}  // namespace tollivar
