/*
 * Runs the cheer screen. Outside the cheer period Start shows the countdown text and two buttons
 * and stops there; within it, it sets up the tips and the ad offer and then loads the ranking. A
 * refresh first lets PendingCheer send, then asks for the ranking, and ends in either the filled
 * cards with their entrance or a failure page. A finished ad adds points and goes through the same
 * refresh again.
 */
#include "hub/cheer/RootingForManager.h"

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "hub/cheer/CheerRanking.h"
#include "services/BoardIds.h"
#include "services/GooglePGS.h"
#include "services/PendingCheer.h"
#include "state/CandidateManager.h"
#include "state/CheerManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

constexpr int kPointsPerAd = 30;
constexpr double kHoursBetweenAds = 12;
constexpr float kSecondsUntilBack = 3.5f;
constexpr float kSecondsUntilOffer = 2.15f;
constexpr float kSecondsUntilToggleSounds = 0.55f;
constexpr float kSlideSeconds = 0.55f;
constexpr float kSlideStagger = 1.0f / 55;
constexpr float kOfferButtonScale = 1.15f;

// The second period has no end.
bool HasDeadline() {
    // A negative time left stands for a period without an end; zero still counts as a deadline.
    return CheerManager::instance->GetCloseCheerTime_TimeDiff().count() >= 0;
}

void Report(const QString& event) {
    Analytics::DesignEvent("RootingForLove:" + event);
}

}  // namespace

RootingForManager::RootingForManager(const Widget& root) : Controller(root), played_(Prefs::LoadSelectedCandidateID()) {
    OnClick("Btn_Back", &RootingForManager::BackClick);
    OnClick("Btn_History", &RootingForManager::HistoryClick);
    OnClick("Btn_Leaderboard", &RootingForManager::LeaderboardClick);
    OnClick("Btn_Tips", &RootingForManager::TipsClick);
    OnClick("Button_TipsClose", &RootingForManager::DisableTips);
    OnClick("Btn_RootingForLove", &RootingForManager::RootingForLoveEnableClick);
    OnClick("Button_RootingForLoveClose", &RootingForManager::RootingForLoveDisableClick);
    OnClick("Button_RootingForLoveWatchADs", &RootingForManager::RootingForLoveWatchADs);
}

void RootingForManager::Start() {
    Root().Set("candidate", played_);
    if (!CheerManager::instance->IsCheer()) {
        Text_CountdownMessage.Show();
        Text_CountdownTime.SetText(CheerManager::instance->GetNextCheerTime());
        return AnimInit_CheerDisable();
    }
    StartTips();
    // Must come before RefreshData, because the entrance that follows a good reply reads
    // IsButtonRootingForLoveEnable, which is worked out here.
    StartOffer();
    RefreshData();
    Report("EnterRootingPage");
    ShowTimeLeft();
}

void RootingForManager::OnBack() {
    // Back closes an open popup before it leaves the scene, the tips ahead of the offer.
    if (Panel_Tips.IsShown()) return Panel_Tips.Hide();
    if (Panel_RootingForLove.IsShown()) return DisableRootingForLove();
    Game::LoadScene("Menu");
}

void RootingForManager::BackClick() {
    TapTo("Menu");
}

void RootingForManager::HistoryClick() {
    Play(SFXType::Tap);
    Report("EnterRootingForHistory:");
    Game::LoadScene("RootingForHistory");
}

void RootingForManager::LeaderboardClick() {
    Play(SFXType::Tap);
    GooglePGS::instance->LeaderboardTimeSpanStr = "Weekly";
    GooglePGS::instance->SubmitScoreWithShowLeaderboardUI(Prefs::LoadRootingForYourAidPoint(played_),
                                                          BoardIds::Cheer(played_));
    Report("EnterLeaderboard:");
}

// The tips

void RootingForManager::StartTips() {
    const bool needsTips = Prefs::LoadRootingForNeedTips();
    if (needsTips) EnableTips();
    TipToggle.OnChange([this](bool check) { OnTipToggleValueChanged(check); });
    // Should this trigger the handler, it only saves back what was just read: needsTips true gives
    // SetOn(false), and the handler stores !false, which is true again.
    TipToggle.SetOn(!needsTips);
}

void RootingForManager::TipsClick() {
    Play(SFXType::Tap);
    EnableTips();
}

void RootingForManager::EnableTips() const {
    PopupEntrance(Panel_Tips, Panel_Tips.Find("Tips"), Panel_Tips.Find("Button_TipsClose"));
}

void RootingForManager::DisableTips() {
    Play(SFXType::Tap);
    Panel_Tips.Hide();
}

void RootingForManager::OnTipToggleValueChanged(bool check) const {
    if (IsInit) Play(SFXType::Tap);
    Log(check ? "True" : "False");
    // A checked toggle means that the tips are no longer needed, so the stored flag is its
    // opposite.
    Prefs::SaveRootingForNeedTips(!check);
}

void RootingForManager::ShowTimeLeft() const {
    using namespace std::chrono;
    const milliseconds left = CheerManager::instance->GetCloseCheerTime_TimeDiff();
    Root().Set("hasDeadline", HasDeadline());
    for (const QString panel : {"Main", "Tips"}) {
        // Each division gives whole units and the remainder goes on to the next smaller one. With
        // 26 hours and 5 minutes left, the three lines give 1 day, 2 hours and 5 minutes.
        Text(Find("Text_CountDays_" + panel)).SetNumber(left / days(1));
        Text(Find("Text_CountHours_" + panel)).SetNumber(left % days(1) / 1h);
        Text(Find("Text_CountMins_" + panel)).SetNumber(left % 1h / 1min);
    }
}

// The offer of points for an ad

void RootingForManager::StartOffer() {
    const QString name = CandidateManager::GetCandidateDefaultValue(played_)._name;
    Image(Find("Image_CandidateIcon_RootingForLove")).SetSprite(CandidateSprite("cheer", played_));
    // The promised points use the same constant that FinishedRewardedAD adds, so the text and the
    // award can't drift apart.
    Text(Find("Text_RootingForLoveDesc")).SetText(QString("要不要立刻為%1增加%2點應援?").arg(name).arg(kPointsPerAd));

    // At exactly 12 hours since the last ad the offer is open again.
    IsButtonRootingForLoveEnable = Clock::HoursSince(Prefs::LoadRootingForLovePreDatetime()) >= kHoursBetweenAds;
    // The offer opens by itself only when the tips are switched off, the wait is over and
    // CheerManager has no note of an earlier automatic opening.
    if (Prefs::LoadRootingForNeedTips() || !IsButtonRootingForLoveEnable) return;
    if (CheerManager::instance->IsTipsRootingForLove) return;
    After(kSecondsUntilOffer, [this] { EnableRootingForLoveByTips(); });
    After(kSecondsUntilToggleSounds, [this] { IsInit = true; });
}

void RootingForManager::RootingForLoveEnableClick() {
    Play(SFXType::Tap);
    EnableRootingForLove();
}

void RootingForManager::RootingForLoveDisableClick() {
    Play(SFXType::Tap);
    DisableRootingForLove();
}

void RootingForManager::EnableRootingForLove() {
    ads_.DimUntilLoaded(Button_RootingForLoveWatchADs);
    PopupEntrance(Panel_RootingForLove, Panel_RootingForLove.Find("RootingForLove"));
    Report("Open");
}

void RootingForManager::EnableRootingForLoveByTips() {
    // A quick player has taken the offer already.
    if (!IsButtonRootingForLoveEnable) return;
    CheerManager::instance->IsTipsRootingForLove = true;
    EnableRootingForLove();
    // Comes on top of the "Open" that EnableRootingForLove has just reported, so an automatic
    // opening counts in both events.
    Report("OpenByTips");
}

void RootingForManager::DisableRootingForLove() const {
    Panel_RootingForLove.Hide();
    Report("Close");
}

void RootingForManager::RootingForLoveWatchADs() {
    ads_.Show([this] { FinishedRewardedAD(); });
    Report("WatchADs");
}

void RootingForManager::FinishedRewardedAD() {
    Play(SFXType::Cheers_0);
    Prefs::SaveRootingForLovePreDatetime(Clock::Now());
    // StartOffer works this flag out once per scene, so it has to be cleared by hand. Otherwise
    // the refresh below would bring the offer button back.
    IsButtonRootingForLoveEnable = false;
    Panel_RootingForLove.Hide();
    // The points are recorded before the refresh, so they are in place when PendingCheer is asked
    // to send.
    Prefs::AddRootingForYourAidPointTemp(played_, kPointsPerAd);
    RefreshData();
    Report("FinishedRewardedAD");
    Analytics::DesignEvent("WatchAds:RootingForLove");
}

// The ranking

void RootingForManager::RefreshData() {
    ShowWaiting();
    Root().Set("hasFailed", false);
    // ShowWaiting has hidden the back button. If neither a ranking nor a failure has brought it
    // back after 3.5 seconds, it pops in anyway, so a slow reply doesn't leave the page without
    // one.
    const auto offerWayOut = [this] {
        if (!Btn_Back.IsShown()) PopIn(Btn_Back);
    };
    DelayToInvokeDo(offerWayOut, kSecondsUntilBack);
    // The ranking is asked for from Send's callback, not beside it, so the request follows the
    // sending of the player's points.
    PendingCheer::instance->Send(played_, PendingCheer::WhenEmpty::Skip, Guard([this] { FetchRanking(); }));
}

void RootingForManager::FetchRanking() {
    auto show = Guard([this](const CheerAPI::Rankings& ranking) { ShowRanking(ranking); });
    CheerAPI::instance->GetCheerRankings(
        [show, fetches = fetches_, fetch = ++*fetches_](const CheerAPI::Rankings& ranking) mutable {
            if (fetch != *fetches) return;
            // Storing touches nothing of the page, so it stands outside the guarded show.
            if (ranking) CheerRanking::Store(*ranking);
            show(ranking);
        });
}

void RootingForManager::ShowRanking(const CheerAPI::Rankings& ranking) {
    // A list that arrived but is not whole counts as a failure too. This also keeps the indexing
    // below in range, since IsWhole demands kCandidateCount entries and there are as many cards.
    const bool hasFailed = !ranking || !CheerRanking::IsWhole(*ranking);
    Root().Set("hasFailed", hasFailed);
    if (hasFailed) return ShowFailure(ranking.has_value());
    for (std::size_t place = 0; place < BounsCardItemArray.size(); ++place) {
        BounsCardItemArray[place].Init((*ranking)[place]);
    }
    Panel_Main.Show();
    Text_Msg.Hide();
    AnimInit_CheerEnable();
}

void RootingForManager::ShowFailure(bool backAtOnce) const {
    ShowWaiting();
    if (backAtOnce) {
        // ShowWaiting may have stopped a pop-in of this button halfway, so its alpha and scale are
        // set outright before it is shown.
        Btn_Back.SetAlpha(1);
        Btn_Back.SetScale(1);
        Btn_Back.Show();
    } else {
        PopIn(Btn_Back);
    }
}

void RootingForManager::ShowWaiting() const {
    HideRanking();
    Text_Msg.Show();
}

void RootingForManager::HideRanking() const {
    // Holds each part that a successful load reveals, so a refresh starts from an empty page. A
    // button added to AnimInit_CheerEnable belongs here as well.
    for (const Widget& widget :
         {Panel_Main, Panel_CountdownMain, Btn_Back, Btn_Tips, Btn_Leaderboard, Btn_RootingForLove, Btn_History}) {
        widget.KillTweens();  // which also ends a chain of pop-ins
        widget.Hide();
    }
}

Routine RootingForManager::AnimInit_CheerEnable() {
    if (HasDeadline()) PopIn(Panel_CountdownMain);
    SlideIn(Panel_Main.Find("Panel").Children(), kSlideSeconds, kSlideStagger);

    // The buttons appear one after another, with the way back ahead of the offer, which is left
    // out while its wait is running.
    co_await PopIn(Btn_Tips);
    co_await PopIn(Btn_Leaderboard);
    if (IsHistoryBtnEnable) co_await PopIn(Btn_History);
    co_await PopIn(Btn_Back);
    if (!IsButtonRootingForLoveEnable) co_return;

    Btn_RootingForLove.Show();
    Btn_RootingForLove.Fade(1, kQuickSeconds).From(0);
    BounceUp(Btn_RootingForLove, kQuickSeconds, kOfferButtonScale).Delay(kQuickSeconds);
    Report("CanRootingForLove");
}

void RootingForManager::AnimInit_CheerDisable() const {
    Text_Msg.Hide();
    // Leaves the countdown text alone, which Start has already shown.
    HideRanking();
    PopIn(Btn_History).Then([this] { PopIn(Btn_Back); });
}

}  // namespace tollivar
