/*
 * Runs a candidate's card: choosing the candidate, buying levels, and offering the missing tickets
 * for an ad. candidate_ is the working copy, saved after each purchase, while the ticket balance
 * is read from the preferences whenever it is needed. UpgradeClick either buys, shakes the card in
 * refusal or opens the offer. A watched ad comes back through FinishedRewardedAD, which books the
 * tickets but buys no level, so the player has to press the upgrade button again.
 */
#include "hub/upgrade/UpgradeDetailManager.h"

#include "engine/Journal.h"
#include "state/CandidateManager.h"
#include "state/OfferWindow.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kEntrySeconds = 0.55f;
constexpr float kFeedbackGuardSeconds = 0.5f;
constexpr float kCloseDelaySeconds = 2;
constexpr float kCloseFadeSeconds = 0.55f;

}  // namespace

void UpgradeDetailManager::Start() {
    Text_TotalTicket.Set(PlayerPrefsHelper::LoadTicket());
    candidate_ = CandidateManager::GetCandidate(PlayerPrefsHelper::LoadSelectedCandidateID_UpgradeDetail());
    FillCard();
    Image(Find("Image_Pleading")).SetSprite(CandidateSprite("lose", candidate_.id));

    OnClick("Button_Select", &UpgradeDetailManager::SelectClick);
    OnClick("Button_Upgrade", &UpgradeDetailManager::UpgradeClick);
    OnClick("Btn_Back", &UpgradeDetailManager::BackClick);
    Button_UpgraderewardsWatchADs.OnClick([this] { ShowRewardedADs(); });
    Button_UpgraderewardsClose.OnClick([this] { DisableUpgraderewards(); });

    // Back stays hidden while the card flies in and pops up once it has landed.
    Btn_Back.Hide();
    TossIn(Panel_Character, kEntrySeconds).Then([this] { PopIn(Btn_Back); });
}

void UpgradeDetailManager::OnBack() {
    Game::LoadScene("Upgrade");
}

void UpgradeDetailManager::BackClick() {
    Play(SFXType::Tap);
    OnBack();
}

void UpgradeDetailManager::FillCard() {
    Receiver.Init(candidate_, CandidateManager::GetCandidateDefaultValue(candidate_.id));
}

void UpgradeDetailManager::SelectClick() {
    Play(SFXType::Tap);
    // Saved before FillCard, because the receiver compares the stored id to decide whether
    // SelectIcon is shown, and AnimSelect then stamps that icon.
    PlayerPrefsHelper::SaveSelectedCandidateID(candidate_.id);
    FillCard();
    Receiver.AnimSelect();
    PlayerPrefsHelper::ClearPlayForLoveCount();
    Analytics::DesignEvent(QString("CharacterSwitch:Character_%1").arg(PlayerPrefsHelper::LoadSelectedCandidateID()));
}

void UpgradeDetailManager::UpgradeClick() {
    if (candidate_.level >= CandidateManager::Max_Levels) return;
    const int tickets = PlayerPrefsHelper::LoadTicket();
    if (tickets >= candidate_.price_NextUpgrade) return BuyLevel();

    Play(SFXType::Tap);
    // Until a level has been bought in this visit, or once the offer has been opened, a short
    // balance only gets the shake.
    if (!IsUpgradeSuccess || IsShowUpgraderewards) return TicketNotEnough();
    // Exactly the gap is offered: 420 tickets against a price of 500 make it 80.
    UpgraderewardsTicketsCount = candidate_.price_NextUpgrade - tickets;
    EnableUpgraderewards();
}

void UpgradeDetailManager::BuyLevel() {
    // Price and gains are noted before Upgrade changes candidate_, since the animation needs those
    // of the level being bought.
    const int price = candidate_.price_NextUpgrade;
    const CandidateValueItem gains{candidate_.supporter_NextUpgrade, candidate_.funds_NextUpgrade,
                                   candidate_.voterate_NextUpgrade};
    // UpgradeClick has compared the balance with the price, so this does not fall below zero.
    PlayerPrefsHelper::SaveTicket(PlayerPrefsHelper::LoadTicket() - price);
    Upgrade(candidate_);
    PlayerPrefsHelper::SaveCandidate(candidate_.id, candidate_);

    Text_TotalTicket.Set(PlayerPrefsHelper::LoadTicket());
    // Comes before AnimUpgrade, because filling the card stops its running counts and would end
    // the new ones too.
    FillCard();
    Receiver.AnimUpgrade(candidate_, gains, price);
    UpgradeEffects.Restart(candidate_.id);
    IsUpgradeSuccess = true;
    Play(SFXType::Upgrade);
}

void UpgradeDetailManager::Upgrade(Candidate& candidate) {
    CandidateManager::CandidateUpgrade(candidate, candidate.level + 1);
    candidate.isGameStart = false;
}

void UpgradeDetailManager::TicketNotEnough() {
    // The empty timer below swallows taps for half a second, so that quick tapping does not
    // restart the shake over and over.
    if (feedbackGuard_.IsPlaying()) return;
    feedbackGuard_ = After(kFeedbackGuardSeconds);
    Receiver.AnimTicketNotenough();
    Log("Ticket Not Enough");
}

void UpgradeDetailManager::EnableUpgraderewards() {
    const std::optional<int> offersLeft = kUpgradeRewardOffers.Take();
    if (!offersLeft) return TicketNotEnough();
    if (Panel_Upgraderewards.IsShown()) return Panel_Upgraderewards.Hide();

    Text_UpgraderewardsRemainingTimes.SetNumber(*offersLeft);
    Text_UpgraderewardsTicketsCount.SetText(QString("+%1").arg(UpgraderewardsTicketsCount));
    // Set on opening, not on watching, so closing the offer also spends it for this visit.
    IsShowUpgraderewards = true;
    ads_.DimUntilLoaded(Button_UpgraderewardsWatchADs);
    PopupEntrance(Panel_Upgraderewards, Panel_Upgraderewards.Find("Upgraderewards"));
    Button_UpgraderewardsClose.Hide();
    // The way out appears two seconds after the popup and then fades in.
    After(kCloseDelaySeconds, [this] {
        Button_UpgraderewardsClose.Show();
        Button_UpgraderewardsClose.Fade(1, kCloseFadeSeconds).From(0);
    });
}

void UpgradeDetailManager::DisableUpgraderewards() {
    Play(SFXType::Tap);
    Panel_Upgraderewards.Hide();
    Analytics::DesignEvent("Upgraderewards:Close");
}

void UpgradeDetailManager::ShowRewardedADs() {
    Play(SFXType::Tap);
    ads_.Show([this] { FinishedRewardedAD(); });
    Analytics::DesignEvent("Upgraderewards:WatchADs:Click");
}

void UpgradeDetailManager::FinishedRewardedAD() {
    GetUpgraderewardsTickets();
    Analytics::DesignEvent("Upgraderewards:WatchADs:Complete");
    Analytics::DesignEvent("WatchAds:Upgraderewards");
}

void UpgradeDetailManager::GetUpgraderewardsTickets() {
    // Read before the tickets are added, as the card counts up from this value.
    const int before = PlayerPrefsHelper::LoadTicket();
    // The count is emptied as it is paid, so a second call would add nothing.
    PlayerPrefsHelper::AddTicket(std::exchange(UpgraderewardsTicketsCount, 0));

    Panel_Upgraderewards.Hide();
    // The tickets are already stored by now. The flight and the two counts, which take equally
    // long, only show it.
    for (int index = 0; index < shower::kTickets; ++index)
        AddTicketItem(shower::TakeOff(index), shower::kFlightSeconds);
    Text_TotalTicket.RunTo(PlayerPrefsHelper::LoadTicket(), shower::kCountSeconds);
    Receiver.AnimTickets(before, shower::kCountSeconds);
}

void UpgradeDetailManager::AddTicketItem(float mDelay, float mSpeed) const {
    FlyTicket(Image_TotalTicket, mDelay, mSpeed);
}

}  // namespace tollivar
