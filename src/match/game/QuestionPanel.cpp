/*
 * Fills a question's bubble and its answer boxes, going over all the boxes so that those beyond
 * the last answer are hidden.
 */
#include "match/game/QuestionPanel.h"

namespace tollivar {

void QuestionPanel::ShowWhole(const Quiz& quiz) const {
    Text_Quiz_Size.SetRichText(quiz.question);
    Text_Quiz_Real.SetRichText(quiz.question);
    for (std::size_t box = 0; box < kBoxCount; ++box) {
        SetAnswerBox(box < quiz.answers.size() ? quiz.answers[box].answer : QString(), Text_Ans[box], Panel_Ans[box]);
    }
}

void QuestionPanel::SetAnswerBox(const QString& text, const Text& label, const Widget& box) {
    box.SetShown(!text.isEmpty());
    // A text of 13 characters still gets the small box; 14 set isBig.
    box.Set("isBig", text.size() > AnswerOnelineWordcount);
    label.SetText(text);
}

}  // namespace tollivar
