/*
 * Fills the posters, plays the entrance of the menu and shows whether the challenges are finished.
 * PlayIntro returns its sequence, so the caller can wait for the last button before it goes on.
 * The intro and DisableChallengeButton both reach the finished look through ShowChallengeFinished
 * and the same dimmed alpha, whether the chain was finished on arrival or ends during the visit.
 */
#include "hub/menu/MenuFront.h"

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "hub/progress/Challenges.h"
#include "hub/progress/MenuRules.h"
#include "state/CandidateManager.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kButtonSeconds = 0.15f;
constexpr float kFinishedAlpha = 0.45f;

void FillPoster(const Widget& poster, const Candidate& candidate) {
    Image(poster.Find("Image_Poster")).SetSprite(CandidateSprite("poster", candidate.id));
    Text(poster.Find("Text_Name")).SetText(CandidateManager::StrCandidateNameArray.at(candidate.id));
    Text(poster.Find("Panel_Level/Text_Level")).SetNumber(candidate.level);
}

void JoinPosterFlight(const TweenSequence& intro, const Widget& poster, float fromLeft, float seconds) {
    constexpr float kFromBelow = 2500;
    // The target is the poster's own place, with no offset and no turn; it starts to the left and
    // below, half a turn round.
    intro.Join(poster.Move({}, seconds).From(Vec2{-fromLeft, -kFromBelow})).Join(poster.Rotate(0, seconds).From(-180));
}

}  // namespace

void MenuFront::ShowCandidates(const Candidate& played) const {
    FillPoster(GO_SelectedCandidate, played);
    // When no array comes back, the side posters keep what they hold.
    if (const auto others = CandidateManager::GetUnselectedCandidateArray(2)) {
        FillPoster(GO_UnselectedCandidate_Left, others->at(0));
        FillPoster(GO_UnselectedCandidate_Right, others->at(1));
    }
    Image(Find("Image_CandidatetsIcon")).SetSprite(CandidateSprite("icon", played.id));
}

Tween MenuFront::PlayIntro() const {
    TweenSequence intro = Sequence()
                              .Append(Image_Title.ScaleTo(1, 0.75f).From(0).Eased(Ease::OutBack))
                              .Join(Image_Title.Fade(1, 0.25f).From(0));
    JoinPosterFlight(intro, CandidateMainCard, 1000, 0.75f);
    JoinPosterFlight(intro, GO_UnselectedCandidate_Left, 500, 0.25f);
    JoinPosterFlight(intro, GO_UnselectedCandidate_Right, 1500, 0.45f);

    const bool isFinished = IsChallengeChainFinished();
    ShowChallengeFinished(isFinished);
    for (const char* name : {"Btn_Play", "Btn_Upgrade", "Btn_Challenge", "Btn_Collect", "Panel_Bag", "Btn_Cheer"}) {
        const Widget button = Find(name);
        // A finished challenge fades in only to the dimmed alpha; a plain 1 would undo its look.
        const float alpha = isFinished && button == Btn_Challenge ? kFinishedAlpha : 1;
        // Each button waits for the one before it: six steps of 0.15 s after the title's 0.75 s
        // end at about 1.65 s.
        intro.Append(BounceUp(button, kButtonSeconds)).Join(button.Fade(alpha, kButtonSeconds).From(0));
    }
    intro.Join(BounceUp(Find("Btn_DailyReward"), kButtonSeconds));

    // Starts well after the title's own 0.75 s scaling, so that two tweens do not drive its scale
    // at once.
    After(1.5f, [this] { Image_Title.ScaleTo(0.95f, 2.5f).Eased(Ease::Linear).Loops(kForever, Loop::Yoyo); });
    return intro;
}

void MenuFront::ShowTotalTips(int total) const {
    Image_TotalTips.SetShown(total > 0);
    if (total <= 0) return;
    Image_TotalTips.SetNumber(total);
    TotalTipsIdleAnim();
}

void MenuFront::TotalTipsIdleAnim() const {
    RedDotBob(Image_TotalTips);
}

void MenuFront::ShowSnow() const {
    const QDate today = Clock::Now().date();
    Log(QString::number(today.month()));
    if (!SnowsOnMenu(today)) return;
    const Widget SnowHard = Find("SnowHard");
    SnowHard.Show();
    StartRain(SnowHard, {.sprites = {"Particle/snow"}, .count = 24, .secondsToFall = 9, .scale = 0.8f});
}

void MenuFront::DisableChallengeButton() const {
    Btn_Challenge.Fade(kFinishedAlpha, kButtonSeconds);
    ShowChallengeFinished(true);
}

void MenuFront::ShowChallengeFinished(bool isFinished) const {
    Find("Image_ChallengeFinished").SetShown(isFinished);
    Btn_Challenge.SetInteractable(!isFinished);
}

}  // namespace tollivar
