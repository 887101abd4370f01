/*
 * Shows a question with its answer boxes and like toggle, and plays the entrance that reveals
 * them. Init stores the quiz first, because the animation and the like report read that copy. The
 * question is typed out, then the three boxes pop up in turn on the same sequence. The normal
 * variant draws one group of asking people at construction and picks a picture from it on each
 * call.
 */
#include "match/game/QuizReceiver.h"

#include "engine/Random.h"
#include "engine/Sprites.h"
#include "match/rules/DayRules.h"
#include "state/BadgeAward.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "ui/Screen.h"

namespace tollivar {
namespace {

constexpr float kPopSeconds = 0.3f;

}  // namespace

QuizReceiver::QuizReceiver(const Widget& root, QuizKind kind, const std::function<void(int)>& onAnswer)
    : QuestionPanel(root), kind_(kind) {
    // The handler copies both the index and onAnswer, so it outlasts this constructor and the
    // first box reports 0.
    for (int box = 0; box < std::ssize(Panel_Ans); ++box) Panel_Ans[box].OnClick([=] { onAnswer(box); });
    Btn_Like.OnChange([this](bool isLiked) { LikeOnClick(isLiked); });
}

void QuizReceiver::Init(const Quiz& quiz) {
    quiz_ = quiz;
    Root().Show();
    Text_Number.SetNumber(quiz.id + 1);
    ShowWhole(quiz);
    Btn_Like.SetOn(PlayerPrefsHelper::LoadIsLike(kind_, quiz.id));
    MainAnimation();
}

void QuizReceiver::MainAnimation() {
    constexpr float kSecondsPerCharacter = 0.018f;

    Panel_Quiz.ScaleY(1, kPopSeconds).From(0);
    // At this pace a question of 50 characters takes about 0.9 s, and the boxes follow it.
    const TweenSequence entrance =
        Sequence().Append(TypeOut(Text_Quiz_Real, quiz_.question, kSecondsPerCharacter).Delay(0.01f));
    // Their own steps start only after the typing, so they have to be made invisible here.
    for (const Button& box : Panel_Ans) box.SetAlpha(0);
    AnswerAnimation0(entrance);
    AnswerAnimation1(entrance);
    AnswerAnimation2(entrance);
}

// Scaled to nothing, a box that is still to come takes no tap.
void QuizReceiver::AnswerAnimation(const TweenSequence& entrance, std::size_t box) const {
    const Button& answerBox = Panel_Ans.at(box);
    entrance.Call([answerBox] { answerBox.SetAlpha(1); })
        .Append(answerBox.ScaleTo(1, kPopSeconds).From(0).Eased(Ease::OutExpo));
}

void QuizReceiver::LikeOnClick(bool isLiked) const {
    Play(SFXType::Tap);
    ReportLike(kind_, quiz_.id, isLiked);
}

// AskingPeopleSpriteID is declared before AskingPeopleArray and so is drawn first; the folder name
// depends on that order.
NormalQuizReceiver::NormalQuizReceiver(const Widget& root, const std::function<void(int)>& onAnswer)
    : QuizReceiver(root, QuizKind::Normal, onAnswer),
      AskingPeopleSpriteID(Random::Range(0, CandidateManager::AskingPeopleCount)),
      AskingPeopleArray(Sprites::Under(QString("AskingPeople/asking_%1/").arg(AskingPeopleSpriteID))) {}

void NormalQuizReceiver::CallAskingPerson() const {
    constexpr float kSlide = 550;
    const int picture = Random::Range(0, static_cast<int>(AskingPeopleArray.size()));
    if (const auto badge = AskingPeopleBadge(AskingPeopleSpriteID, picture)) AwardBadge(*badge);
    // QStringList::value gives an empty string for an index outside the list.
    Image_QuizPeople.SetSprite(AskingPeopleArray.value(picture));
    Image_QuizPeople.MoveX(0, 0.85f).From(kSlide).Eased(Ease::OutExpo);
}

}  // namespace tollivar
