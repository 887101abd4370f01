#pragma once

#include <optional>

#include "match/results/LuckyWheelManager.h"
#include "match/results/ResultBoard.h"
#include "state/Candidate.h"

namespace tollivar {

// The three scenes on which a match ends: it is paid, the candidate has a word, and the wheel is offered.
class ResultManager : public Controller {
public:
    // `pose` is the kind of the candidate's picture: "win", "lose" or "out".
    ResultManager(const Widget& root, const char* pose);

    void Start() override;
    void OnBack() override;

    void UpgradeClick();
    void ReplayClick();
    void LeaderboardClick();

    void LuckyWheelEnable();
    // Only the celebration: the prize is in the save by then.
    void LuckyWheelDone();
    void AddTicketItem(float mDelay, float mSpeed) const;

    static void ChackBadges(const Candidate& mCandidate);
    static void UpdateCheerPoint();
    static void UpdateAzureData(int /*mID*/, int /*mLevel*/) {}
    static void UpdateRootingForData(int /*mID*/) {}

private:
    bool IsWin() const { return match_.isWin; }
    void SetVFX() const;
    TweenSequence Speech() const;
    void Animate(bool isJustBooked);
    static void LeaveFor(const QString& scene);

    const char* pose_;
    Candidate match_;
    int GotTicket = 0;

    ResultBoard board_{Root()};
    std::optional<tollivar::LuckyWheelManager> wheel_;
    Image Image_Candidate = Find("Image_Candidate");
    Widget Image_Comment = Find("Image_Comment");
    Text Text_Comment = Find("Text_Comment");
    Text Text_CommentWhole = Find("Text_CommentWhole");
    Text Text_Loading = Find("Text_Loading");
    Widget Image_OnlineIcon = Find("Image_OnlineIcon");
    Widget Image_TotalTicket = Find("Image_TotalTicket");
    Button Bnt_Upgrade = Find("Bnt_Upgrade");
    Button Bnt_Replay = Find("Bnt_Replay");
    Button Bnt_Leaderboard = Find("Bnt_Leaderboard");
};

}  // namespace tollivar
