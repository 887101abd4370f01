/*
 * Moves the candidate, crowd, microphones and camera through the stages of a question. CloseIn()
 * brings the microphones and camera up. ShowAnswer() first sends them back through DrawBack(),
 * then plays the spoken answer and calls done, and EndShow() clears what the show leaves behind.
 * The methods can be const because they change the actors on the stage, not this object's own
 * fields.
 */
#include "match/game/MatchStage.h"

#include "engine/Clock.h"
#include "engine/Journal.h"
#include "engine/Random.h"
#include "match/game/FeedbackEmojiController.h"
#include "state/CandidateManager.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

struct Microphone {
    const char* name;
    Vec2 offStage;
    Vec2 atTheFace;
    float tilt;
};

// The order is shared with mics_: CloseIn() and DrawBack() pair the two by index.
constexpr std::array<Microphone, 4> kMicrophones{{
    {"RightUpMic", {4.48f, 3.48f}, {1.85f, 2.513f}, 22},
    {"RightDownMic", {4.48f, -0.16f}, {1.459f, 1.276f}, -18},
    {"LeftDownMic", {-4.98f, 0.65f}, {-1.537f, 1.529f}, 10},
    {"LeftUpMic", {-4.87f, 3.63f}, {-1.913f, 2.558f}, -22},
}};

constexpr float kMoveSeconds = 0.5f;
constexpr float kZoomSeconds = 0.6f;
constexpr float kCloseCameraSize = 4;
constexpr float kDimmedCrowd = 0.3f;

}  // namespace

MatchStage::MatchStage(const Widget& canvas, int candidateId) : View(canvas), candidateId_(candidateId) {
    Text(Find("Text_CandidateName")).SetText(CandidateManager::GetCandidateDefaultValue(candidateId)._name);
    std::ranges::transform(kMicrophones, mics_.begin(), [this](const Microphone& look) {
        Actor mic = Find(look.name);
        mic.SetScale({look.offStage.x > 0 ? -1.0f : 1.0f, 1});  // they are drawn pointing right
        mic.SetAngle(look.tilt);
        return mic;
    });
}

Tween MatchStage::Intro() const {
    constexpr float kInTheWings = 6 * kWorldUnit;
    constexpr float kBelowTheView = -10 * kWorldUnit;
    // The table slides in first, then the crowd and the candidate together, so the whole takes two
    // moves of 0.5 seconds.
    return Sequence()
        .Append(Sprite_Table.MoveX(0, kMoveSeconds).From(kInTheWings).Eased(Ease::OutBack))
        .Append(Sprite_Askgroup.MoveY(0, kMoveSeconds).From(kBelowTheView).Eased(Ease::OutBack))
        .Join(Sprite_Candidate.MoveX(0, kMoveSeconds).From(kInTheWings).Eased(Ease::OutBack));
}

void MatchStage::SetCandidateSprite() const {
    // The upper bound is left out of the draw, hence the + 1: a count of 3 gives Range(1, 4), so
    // pose 1, 2 or 3. File numbers start at 1, so candidate 0 is avatar1.
    const int pose = Random::Range(1, CandidateManager::Candidate_Sprite_Waitask_CountArray.at(candidateId_) + 1);
    Sprite_Candidate.SetSprite(QString("AvatarWaitask/waitask_avatar%1_%2").arg(candidateId_ + 1).arg(pose));
}

void MatchStage::SetCrowdSprite() const {
    Sprite_Askgroup.SetSprite(Random::Pick(AskgroupArray));
}

void MatchStage::SetSnowEffect() const {
    const QDate today = Clock::Now().date();
    Log(QString::number(today.month()));
    if (!IsSnowingOnStage(today)) return;
    SnowHard.Show();
    StartRain(SnowHard, {.sprites = {"Particle/snow"}, .secondsToFall = 9, .scale = 0.6f});
}

void MatchStage::CloseIn() const {
    stage_.Zoom(kCloseCameraSize, kZoomSeconds);
    for (std::size_t index = 0; index < mics_.size(); ++index) {
        mics_[index].Show();
        mics_[index].MoveTo(kMicrophones[index].atTheFace, kMoveSeconds).From(kMicrophones[index].offStage);
    }
    Sprite_Askgroup.Fade(kDimmedCrowd, kMoveSeconds);
    SetCandidateSprite();
}

void MatchStage::DrawBack() const {
    stage_.Zoom(Stage::kRestingCameraSize, kZoomSeconds);
    for (std::size_t index = 0; index < mics_.size(); ++index) {
        // Starts from wherever the microphone is now and hides it only on arrival. The lambda
        // copies the actor because it runs after the loop has ended.
        mics_[index].MoveTo(kMicrophones[index].offStage, kMoveSeconds).Then([mic = mics_[index]] { mic.Hide(); });
    }
    Sprite_Askgroup.Fade(1, kMoveSeconds);
    SetCandidateSprite();
}

// Both parameters are taken by value, as the coroutine still uses them after the caller has moved
// on. For an answer of 20 characters, done comes after about 0.65 + 0.45 + 0.5 + 3 = 4.6 seconds.
Routine MatchStage::ShowAnswer(Answer answer, std::function<void()> done) const {
    constexpr float kCameraRise = 0.45f * kWorldUnit;
    constexpr float kSpeechRise = 100;
    constexpr float kSecondsPerCharacter = 0.025f;
    constexpr float kApplauseSeconds = 3;

    DrawBack();
    co_await stage_.MoveY(-kCameraRise, 0.65f);

    Text_CandidateAnswer.SetText({});
    Image_CandidateAnswer.Set("speech", answer.answer);
    Image_CandidateAnswer.Show();
    // Not awaited: the fade takes 0.75 seconds and the move 0.45, so the typing starts while the
    // fade is still running.
    Image_CandidateAnswer.Fade(1, 0.75f).From(0);
    co_await Image_CandidateAnswer.MoveY(0, 0.45f).From(-kSpeechRise);
    co_await TypeOut(Text_CandidateAnswer, answer.answer, kSecondsPerCharacter);

    SetFeedbackEmoji(stage_, answer);
    Play(Random::Range(0, 2) == 0 ? SFXType::Cheers_0 : SFXType::Cheers_1);
    co_await After(kApplauseSeconds);
    done();
}

void MatchStage::EndShow() const {
    Image_CandidateAnswer.Hide();
    // Takes back the shift that ShowAnswer() made for the camera's rise.
    stage_.SetOffset({});
}

}  // namespace tollivar
