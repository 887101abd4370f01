/*
 * Walks through the built-in questions of one kind, logging each and moving a progress bar. Begin
 * loads the list and checks the first id, then each check schedules the next until the total is
 * reached. The pause between checks returns control to the scene. The kind, the list and the run's
 * lifetime are shared by the steps, so a new run replaces them together.
 */
#pragma once

#include <algorithm>

#include "engine/Clock.h"
#include "labs/Lab.h"
#include "state/QuizLibrary.h"

namespace tollivar {

// Reads the built-in questions into the log, one by one.
class QuizCheckLabs : public Lab {
public:
    using Lab::Lab;

    void Start() override {
        OnClick("Button_CheckQuiz", &QuizCheckLabs::CheckQuiz);
        OnClick("Button_CheckNormalQuiz", &QuizCheckLabs::CheckQuizCoroutine);
    }
    void CheckQuiz() { CheckEventCoroutine(); }
    void CheckEventCoroutine() { Begin(QuizKind::Event); }
    void CheckQuizCoroutine() { Begin(QuizKind::Normal); }

private:
    static constexpr double kSecondsApart = 0.01;

    void Begin(QuizKind kind) {
        // Comes first, to cut off the steps of an earlier run. They would otherwise go on with the
        // new kind and list.
        run_.Renew();
        kind_ = kind;
        questions_ = QuizLibrary::BuiltIn(kind);
        CheckFrom(0);
    }

    void CheckFrom(int id) {
        Check(id);
        // The total is asked for separately instead of using the list's size, so an id that is
        // absent from the list is still visited and reported.
        const int total = QuizLibrary::BuiltInTotal(kind_);
        // Ids start at 0, hence the added one: with 200 questions, id 49 sets the bar to 0.25 and
        // id 199 fills it.
        Slider_Progress.SetValue(static_cast<float>(id + 1) / static_cast<float>(total));
        // The services' clock, which the time scale leaves alone.
        if (id + 1 < total) Clock::After(kSecondsApart, run_.Guard([this, id] { CheckFrom(id + 1); }));
    }

    void Check(int id) const {
        const char* name = kind_ == QuizKind::Event ? "EventQuiz" : "NormalQuiz";
        // Searches by the question's own id, not its position, so a gap in the list does not shift
        // the rest.
        const auto quiz = std::ranges::find(questions_, id, &Quiz::id);
        // Reports and returns, and the run carries on. A missing event question 7 reads
        // "EventQuiz/EventQuiz_7 is missing".
        if (quiz == questions_.end()) return Print(QString("%1/%1_%2 is missing").arg(name).arg(id));
        Print(QString::number(quiz->id));
        Print(quiz->question);
        // Goes to Qt's warning output only, not to the foot of the scene.
        if (quiz->answers.empty()) qWarning("%s Answer = 0", name);
    }

    QuizKind kind_ = QuizKind::Event;
    QuizLibrary::List questions_;
    Lifetime run_;
    Slider Slider_Progress = Find("Slider_Progress");
};

}  // namespace tollivar
