/*
 * Ends a match: books it, lets the candidate comment, counts up the results and offers the lucky
 * wheel. Start books first, because the board counts back from the saved totals, and whether that
 * paid decides if the record count, the badges and the wheel follow. Animate builds one sequence
 * of speech, counts and buttons, and its end opens the wheel. After the spin, LuckyWheelDone sends
 * the tickets flying. Upgrade and Replay both leave through LeaveFor, which may choose another
 * scene.
 */
#include "match/results/ResultManager.h"

#include "engine/Random.h"
#include "match/results/OnlineIcon.h"
#include "match/results/Weather.h"
#include "match/rules/MatchAwards.h"
#include "match/rules/MatchBooking.h"
#include "services/BoardIds.h"
#include "services/GooglePGS.h"
#include "services/PendingCheer.h"
#include "state/CandidateManager.h"
#include "state/CheerManager.h"
#include "state/OfferWindow.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kEntranceSeconds = 0.5f;

QString DrawComment(const Candidate& match) {
    const CandidatetDefaultValue lines = CandidateManager::GetCandidateDefaultValue(match.id);
    // A win is checked first, then being out, then bankruptcy, so a candidate who is both out and
    // bankrupt gets an out comment.
    if (match.isWin) return Random::Pick(lines.WinCommentStrArray);
    if (match.IsOut) return Random::Pick(lines.OutCommentStrArray);
    return Random::Pick(match.IsBankrupt ? lines.BankruptCommentStrArray : lines.LoseCommentStrArray);
}

SFXType SoundOf(const Candidate& match) {
    if (!match.IsInRace()) return SFXType::Wind;
    return match.isWin ? SFXType::Cheer : SFXType::Boo;
}

Tween Rise(const Widget& widget) {
    return FadeInFrom(widget, kFromBelow, kEntranceSeconds, kEntranceSeconds);
}

void AppendTitles(const TweenSequence& show, const Text& small, const Text& big, const Candidate& match) {
    constexpr float kSlamScale = 1.5f;
    // A candidate still in the race keeps the titles that the scene already has.
    if (!match.IsInRace()) {
        small.SetText(match.IsOut ? "人跑光了" : "錢用完了");
        big.SetText(match.IsOut ? "你出局了!" : "你破產了!");
    }
    show.Append(Rise(small))
        .Append(big.Fade(1, kEntranceSeconds).From(0))
        .Join(big.ScaleTo(1, kEntranceSeconds).From(kSlamScale).Eased(Ease::OutExpo));
}

}  // namespace

ResultManager::ResultManager(const Widget& root, const char* pose) : Controller(root), pose_(pose) {
    OnClick("Bnt_Upgrade", &ResultManager::UpgradeClick);
    OnClick("Bnt_Replay", &ResultManager::ReplayClick);
    OnClick("Bnt_Leaderboard", &ResultManager::LeaderboardClick);
}

void ResultManager::Start() {
    match_ = CandidateManager::GetSelectedCandidate();
    // Empty when this call paid nothing. GotTicket is then 0, and the board shows the totals
    // without counting a new win or loss.
    const std::optional<int> paid = BookMatch(match_);
    GotTicket = paid.value_or(0);

    Text_Loading.SetText("None");
    Image_Candidate.SetSprite(CandidateSprite(pose_, match_.id));
    SetVFX();
    ShowOnlineIcon(Image_OnlineIcon, match_.isOnline);
    Animate(paid.has_value());
    // Comes after Animate, which has by then read the cheer points for the board.
    if (CheerManager::instance->IsCheer()) UpdateCheerPoint();
    if (paid) ChackBadges(match_);
    Play(SoundOf(match_));
}

void ResultManager::OnBack() {
    // Back closes an open wheel and otherwise leaves the scene as it is.
    if (wheel_ && wheel_->Root().IsShown()) wheel_->Close();
}

void ResultManager::SetVFX() const {
    constexpr int kPromisesRiches = 3;
    if (!IsWin()) return weather::Gloom(Find("Particle_Gloom"));
    // Candidate 3 gets the money effect for a win, the others the normal one.
    match_.id == kPromisesRiches ? weather::Money(Find("Particle_Money")) : weather::Joy(Find("Particle_Normal"));
}

TweenSequence ResultManager::Speech() const {
    constexpr float kSecondsPerCharacter = 0.025f;
    const QString comment = DrawComment(match_);
    Text_CommentWhole.SetText(comment);
    TweenSequence speech = Sequence().Append(Rise(Image_Comment));
    speech.Append(TypeOut(Text_Comment, comment, kSecondsPerCharacter));
    if (Root().Has("Text_TitleComment_Big")) {
        AppendTitles(speech, Find("Text_TitleComment_Small"), Find("Text_TitleComment_Big"), match_);
    }
    return speech;
}

void ResultManager::Animate(bool isJustBooked) {
    const TweenSequence show = Speech();
    // The cheer count runs alongside the tickets. The buttons snap in one by one afterwards, and
    // the wheel opens only after the last of them.
    show.Append(board_.CountRecord(match_, isJustBooked))
        .Append(board_.CountTickets(GotTicket))
        .Join(board_.CountCheer(match_.id));
    for (const Button& button : {Bnt_Upgrade, Bnt_Replay, Bnt_Leaderboard}) show.Append(SnapIn(button, kQuickSeconds));
    if (isJustBooked) show.Then([this] { LuckyWheelEnable(); });
}

void ResultManager::ChackBadges(const Candidate& mCandidate) {
    AwardMatchBadges(mCandidate);
}

void ResultManager::UpdateCheerPoint() {
    PendingCheer::instance->Send(PlayerPrefsHelper::LoadSelectedCandidateID(), PendingCheer::WhenEmpty::SendZero);
}

void ResultManager::LuckyWheelEnable() {
    // The offer can be refused here, and then the scene stays without a wheel.
    if (!kLuckyWheelOffers.Take()) return;
    wheel_.emplace(Root().Spawn("match/results/LuckyWheel"), [this] { LuckyWheelDone(); });
    // Has to precede Init, which already works out and shows the prizes.
    wheel_->BaseTicket = GotTicket;
    wheel_->Init();
}

// Runs inside a callback that the wheel itself owns, and ShowPrize still goes on after it, so
// wheel_ must not be reset or replaced in here.
void ResultManager::LuckyWheelDone() {
    const PayOut& payOut = PayOutOf(wheel_->GetRewardType);
    // Runs up to and including count: a count of 5 sends six tickets, the first without delay and
    // each further one delayStep later.
    for (int ticket = 0; ticket <= payOut.count; ++ticket) {
        AddTicketItem(static_cast<float>(ticket) * payOut.delayStep, payOut.seconds / static_cast<float>(payOut.count));
    }
    // The prize is already in the saved total, so the label steps back by that amount and counts
    // up again.
    board_.CountTotalTicket(wheel_->GotTicket, payOut.seconds);
}

void ResultManager::AddTicketItem(float mDelay, float mSpeed) const {
    FlyTicket(Image_TotalTicket, mDelay, mSpeed);
}

void ResultManager::UpgradeClick() {
    LeaveFor("Upgrade");
}

void ResultManager::ReplayClick() {
    LeaveFor("Menu");
}

void ResultManager::LeaveFor(const QString& scene) {
    Play(SFXType::Tap);
    // An unfinished tutorial goes before everything else, then a letter that is enabled but
    // unread; only then comes the scene asked for.
    if (!PlayerPrefsHelper::LoadFinishTutorial()) return Game::LoadScene("TutorialAfterGame");
    const bool hasLetter = PlayerPrefsHelper::LoadIsLetterEnable() && !PlayerPrefsHelper::LoadIsReadLetter();
    Game::LoadScene(hasLetter ? "Letter" : scene);
}

void ResultManager::LeaderboardClick() {
    Play(SFXType::Tap);
    // The score is the number of wins of the same kind of match, online or not, to suit the board
    // chosen with it.
    GooglePGS::instance->SubmitScoreWithShowLeaderboardUI(match_.isOnline ? match_.onlinewin : match_.win,
                                                          BoardIds::Wins(match_.id, match_.isOnline));
}

}  // namespace tollivar
