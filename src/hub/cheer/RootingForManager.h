/*
 * Holds what the cheer screen remembers between taps, timers and server replies. The candidate in
 * played_ is fixed at construction, and the points, the leaderboard and the offer all refer to it.
 * The widgets are looked up once, by the member initialisers, and shared by the popups, the
 * refresh and the entrance.
 */
#pragma once

#include <memory>

#include "engine/Routine.h"
#include "hub/cheer/BounsCardItemReceiver.h"
#include "services/AdOffer.h"
#include "state/Limits.h"

namespace tollivar {

// The cheer screen: the ranking and its bonuses during the cheer period, a countdown outside it.
class RootingForManager : public Controller {
public:
    explicit RootingForManager(const Widget& root);

    void Start() override;
    void OnBack() override;

    void BackClick();
    void HistoryClick();
    void LeaderboardClick();
    void TipsClick();
    void DisableTips();
    void OnTipToggleValueChanged(bool check) const;
    void RootingForLoveEnableClick();
    void RootingForLoveDisableClick();
    void RootingForLoveWatchADs();
    void UpdateRootingForData(int /*mID*/) const {}

private:
    void StartTips();
    void EnableTips() const;
    void ShowTimeLeft() const;

    void StartOffer();
    void EnableRootingForLove();
    void EnableRootingForLoveByTips();
    void DisableRootingForLove() const;
    void FinishedRewardedAD();

    void RefreshData();
    void DelayToInvokeDo(std::function<void()> action, float delaySeconds) const {
        After(delaySeconds, std::move(action));
    }
    void FetchRanking();
    void ShowRanking(const CheerAPI::Rankings& ranking);
    // With backAtOnce the back button is there immediately; without it, it pops in.
    void ShowFailure(bool backAtOnce) const;
    void ShowWaiting() const;
    void HideRanking() const;
    // A coroutine, so a call can return while the buttons are still appearing. HideRanking cuts it
    // short by killing their tweens.
    Routine AnimInit_CheerEnable();
    void AnimInit_CheerDisable() const;

    const int played_;
    const bool IsHistoryBtnEnable = Root().Get("isHistoryBtnEnable").toBool();
    // Whether an ad may be offered now. StartOffer derives it from the stored time of the last ad
    // and FinishedRewardedAD clears it; nothing turns it on again while the scene lasts.
    bool IsButtonRootingForLoveEnable = false;
    bool IsInit = false;
    // How often the ranking has been asked for. Only the latest reply counts, and it may outlive the scene.
    std::shared_ptr<int> fetches_ = std::make_shared<int>();
    AdOffer ads_;

    Widget Panel_Main = Find("Panel_Main");
    Widget Panel_CountdownMain = Find("Panel_CountdownMain");
    // Ordered by place: card n is given entry n of the ranking.
    std::array<BounsCardItemReceiver, kCandidateCount> BounsCardItemArray =
        FindAll<BounsCardItemReceiver, kCandidateCount>("BounsCardItem_%1");
    Text Text_Msg = Find("Text_Msg");
    Widget Text_CountdownMessage = Find("Text_CountdownMessage");
    Text Text_CountdownTime = Find("Text_CountdownTime");

    Widget Btn_Back = Find("Btn_Back");
    Widget Btn_Tips = Find("Btn_Tips");
    Widget Btn_Leaderboard = Find("Btn_Leaderboard");
    Widget Btn_RootingForLove = Find("Btn_RootingForLove");
    Widget Btn_History = Find("Btn_History");

    Widget Panel_Tips = Find("Panel_Tips");
    Toggle TipToggle = Find("TipToggle");
    Widget Panel_RootingForLove = Find("Panel_RootingForLove");
    Button Button_RootingForLoveWatchADs = Find("Button_RootingForLoveWatchADs");
};

}  // namespace tollivar
