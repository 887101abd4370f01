/*
 * Fills in the numbers of a result scene and returns tweens that run them up, for the caller to
 * chain. Wins, losses and tickets must be booked before these methods are called, since the old
 * value is found by taking the change off the saved one. The cheer total works the other way: it
 * starts at the saved value and adds the new points.
 */
#include "match/results/ResultBoard.h"

#include "state/CheerManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

// The punch at the end does not hold up a sequence.
Tween CountUp(const Text& label, double from, double to, float seconds, const QString& sign = {}) {
    constexpr float kPunch = 0.35f;
    const auto write = [label, sign](double value) {
        label.SetText(sign + QString::number(static_cast<qint64>(value)));
    };
    // Written at once, because the tween may have to wait its turn in a sequence, and the label
    // would show its earlier text until then.
    label.SetNumber(static_cast<qint64>(from));
    return label.Count(from, to, seconds, write).Eased(Ease::OutExpo).Then([label] { label.PunchScale(kPunch); });
}

}  // namespace

Tween ResultBoard::CountRecord(const Candidate& match, bool isJustBooked) const {
    constexpr float kSeconds = 0.5f;
    const int wins = match.isOnline ? match.onlinewin : match.win;
    const int losses = match.isOnline ? match.onlinelose : match.lose;
    Image_RecordType.SetText(match.isOnline ? "線上戰績" : "單人戰績");
    Text_WinValue.SetNumber(wins);
    Text_LoseValue.SetNumber(losses);
    // The record already includes this match: with seven wins the label runs from 6 to 7. Without
    // a new booking the final numbers simply stand.
    if (!isJustBooked) return {};
    return match.isWin ? CountUp(Text_WinValue, wins - 1, wins, kSeconds)
                       : CountUp(Text_LoseValue, losses - 1, losses, kSeconds);
}

Tween ResultBoard::CountTickets(int gotTicket) const {
    constexpr float kSeconds = 1.5f;
    return Sequence()
        .Append(CountUp(Text_GetTicket, 0, gotTicket, kSeconds, "+"))
        .Join(CountTotalTicket(gotTicket, kSeconds));
}

Tween ResultBoard::CountTotalTicket(int added, float seconds) const {
    // With 500 tickets saved, 120 of them just added, the label runs from 380 to 500.
    const int total = PlayerPrefsHelper::LoadTicket();
    return CountUp(Text_TotalTicket, total - added, total, seconds);
}

Tween ResultBoard::CountCheer(int candidate) const {
    constexpr float kSecondsPerPoint = 0.05f;
    const bool isCheer = CheerManager::instance->IsCheer();
    Panel_RootingFor.SetShown(isCheer);
    Panel_TotalRootingForPoint.SetShown(isCheer);
    if (!isCheer) return {};

    Image_RootingForCandidateIcon.SetSprite(CandidateSprite("icon", candidate));
    const int GotRootingForPoint = PlayerPrefsHelper::LoadRootingForYourAidPointTemp(candidate);
    const double TotalRootingForPoint = PlayerPrefsHelper::LoadRootingForYourAidPoint(candidate);
    // The duration grows with the points: 40 of them take two seconds.
    const float seconds = static_cast<float>(GotRootingForPoint) * kSecondsPerPoint;
    return Sequence()
        .Append(CountUp(Text_GetRootingForPoint, 0, GotRootingForPoint, seconds, "+"))
        .Join(CountUp(Text_TotalRootingForPoint, TotalRootingForPoint, TotalRootingForPoint + GotRootingForPoint,
                      seconds));
}

}  // namespace tollivar
