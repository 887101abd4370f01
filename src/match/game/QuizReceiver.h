#pragma once

#include <QStringList>

#include "match/game/AnswerReport.h"
#include "match/game/QuestionPanel.h"

namespace tollivar {

// A question to be answered, of either kind, with its like toggle.
class QuizReceiver : public QuestionPanel {
public:
    QuizReceiver(const Widget& root, QuizKind kind, const std::function<void(int)>& onAnswer);

    // Shows the panel with the question and starts its entrance.
    void Init(const Quiz& quiz);
    const Quiz& Shown() const { return quiz_; }
    void LikeOnClick(bool isLiked) const;

private:
    void MainAnimation();
    void AnswerAnimation0(const TweenSequence& entrance) const { AnswerAnimation(entrance, 0); }
    void AnswerAnimation1(const TweenSequence& entrance) const { AnswerAnimation(entrance, 1); }
    void AnswerAnimation2(const TweenSequence& entrance) const { AnswerAnimation(entrance, 2); }
    void AnswerAnimation(const TweenSequence& entrance, std::size_t box) const;

    QuizKind kind_;
    Quiz quiz_;

    Text Text_Number = Find("Text_Number");
    Widget Panel_Quiz = Find("Panel_Quiz");
    Toggle Btn_Like = Find("Btn_" + WordFor(kind_) + "Like");
};

using EventQuizReceiver = QuizReceiver;

// The day's question, put by a member of the public. One visit to the screen meets one set of them.
class NormalQuizReceiver : public QuizReceiver {
public:
    NormalQuizReceiver(const Widget& root, const std::function<void(int)>& onAnswer);

    // Brings on someone from the crowd, who may be worth a badge.
    void CallAskingPerson() const;

private:
    int AskingPeopleSpriteID;
    QStringList AskingPeopleArray;
    Image Image_QuizPeople = Find("Image_QuizPeople");
};

}  // namespace tollivar
