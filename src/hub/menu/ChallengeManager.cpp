/*
 * Shows the current challenge and pays its reward. Show picks one of two views in the same panel,
 * depending on whether the goal is met, and remembers the challenge in myChallengeItem. A reward
 * is claimed directly or doubled by watching an ad, and both ways end in Pay. Pay hands the amount
 * over, moves the saved challenge id on and shows the next challenge, or retires the panel when
 * none is left.
 */
#include "hub/menu/ChallengeManager.h"

#include "hub/menu/MenuFront.h"
#include "hub/menu/MenuWallet.h"
#include "hub/progress/MenuRules.h"
#include "services/AdOffer.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr const char* kInfoView = "Challenge_Info";
constexpr const char* kGetView = "Challenge_Get";

void FillProgress(const Widget& view, const ChallengeItem& challenge) {
    const Text progress = view.Find("Text_Progress");
    progress.SetShown(challenge.DisplayGoalValue);
    view.Find("Image_Progress").SetShown(!challenge.DisplayGoalValue);
    // A challenge that hides its goal value shows a picture in place of the numbers, so there is
    // nothing more to fill in.
    if (!challenge.DisplayGoalValue) return;

    const int value = GetChallengeCurrentValue(challenge.Id);
    progress.SetText(QString("%1/%2").arg(value).arg(challenge.GoalValue));
    progress.SetColor(QColor(challenge.TextColor));
    // The cast keeps the fraction: 3 out of 4 gives 0.75, where integer division would give 0.
    view.Set("share", static_cast<double>(value) / challenge.GoalValue);
}

void FillView(const Widget& view, const ChallengeItem& challenge) {
    // Ids start at 0 and the player sees steps from 1, so id 0 is shown as step 1.
    Text(view.Find("Text_Step")).SetText(QString("第 %1 關，共 %2 關").arg(challenge.Id + 1).arg(ChallengeCount));
    Text(view.Find("Text_Title")).SetText(challenge.Title);
    Text(view.Find("Text_Description")).SetText(challenge.Description);
    Image(view.Find("Image_Icon")).SetSprite(QString("ChallengeItem/EN_Challenge_Item_%1").arg(challenge.Id));
    view.Set("rewardType", static_cast<int>(challenge.RewardType));
    view.Set("rewardCaption", RewardCaption(challenge));
    FillProgress(view, challenge);
}

}  // namespace

ChallengeManager::ChallengeManager(const MenuFront& front, MenuWallet& wallet, AdOffer& ads)
    : Panel_Challenge(front.Root(), "Challenge"), front_(front), wallet_(wallet), ads_(ads) {
    Panel_Challenge.OnClick("Button_ChallengeGet", [this] { GetRewards(); });
    Panel_Challenge.OnClick("Button_ChallengeWatchADs", [this] { ShowRewardedADs_Challenge(); });
    // Both views have a close button of the same name, so the path includes the view.
    for (const QString view : {kInfoView, kGetView}) {
        Panel_Challenge.OnClick(view + "/Button_ChallengeClose", [this] { Close(); });
    }
}

void ChallengeManager::Init() {
    const auto challenge = GetChallenge(PlayerPrefsHelper::LoadChallengeCurrentID());
    if (!challenge) return;
    Play(SFXType::Tap);
    // The event is logged just when the player opens a challenge whose goal is already met.
    if (Show(*challenge)) Analytics::DesignEvent(QString("Challenge:Level_%1").arg(challenge->Id));
}

void ChallengeManager::InitNewChallenge() {
    const auto challenge = GetChallenge(PlayerPrefsHelper::LoadChallengeCurrentID());
    // With no challenge left, the menu's button goes away along with the panel.
    if (!challenge) return DisableChallenge();
    Show(*challenge);
}

bool ChallengeManager::Show(const ChallengeItem& challenge) {
    myChallengeItem = challenge;
    const bool isMet = GetChallengeStatus(challenge.GoalValue, challenge.Id);
    const char* view = isMet ? kGetView : kInfoView;
    // The panel may still show the other view from an earlier challenge, so that one is hidden
    // first.
    Panel_Challenge.Find(isMet ? kInfoView : kGetView).Hide();
    Panel_Challenge.Find(view).Show();
    FillView(Panel_Challenge.Find(view), challenge);
    Text(Panel_Challenge.Find("Text_Challenge_Info_RewardDescription")).SetText(RewardDescription(challenge));
    Panel_Challenge.Open(view);
    return isMet;
}

void ChallengeManager::Close() const {
    Play(SFXType::Close);
    Panel_Challenge.Hide();
}

void ChallengeManager::DisableChallenge() const {
    front_.DisableChallengeButton();
    Close();
}

void ChallengeManager::ShowRewardedADs_Challenge() {
    Play(SFXType::Tap);
    // The id is captured at the tap, because myChallengeItem may have moved on to another
    // challenge by the time the ad finishes.
    ads_.Show([this, id = myChallengeItem.Id] { FinishedRewardedAD(id); });
    Analytics::DesignEvent("Challengerewards:WatchADs:Click");
}

void ChallengeManager::FinishedRewardedAD(int id) {
    GetDoubleRewards(id);
    Analytics::DesignEvent("Challengerewards:WatchADs:Complete");
    Analytics::DesignEvent("WatchAds:Challengerewards");
}

// Pays only for the challenge that is still current and still met. If the player claims challenge
// 4 directly while its ad is pending, the saved id moves on, and the ad's later call with id 4
// pays nothing.
void ChallengeManager::Pay(int id, int times) {
    // An ad's reward may come after its challenge has been paid without it.
    if (id != PlayerPrefsHelper::LoadChallengeCurrentID() || !CheckChallengeIsPass()) return;
    Play(SFXType::Tap);
    // A direct claim passes 1 and an ad passes 2, so a reward of 5 becomes 10 after an ad.
    const int value = times * myChallengeItem.RewardValue;
    switch (myChallengeItem.RewardType) {
        case ChallengeRewardType::UpgradeCoupon: wallet_.ChallengeTicketsAnim(value); break;
        case ChallengeRewardType::Power: ChallengeInfinitePower(value); break;
        case ChallengeRewardType::Card: wallet_.ChallengeAmazingCardAnim(value); break;
    }
    // The id must move on before InitNewChallenge, which reads it to find what to show next.
    PlayerPrefsHelper::AddChallengeCurrentID();
    InitNewChallenge();
}

}  // namespace tollivar
