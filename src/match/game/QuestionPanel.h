#pragma once

#include <array>

#include "engine/View.h"
#include "state/Quiz.h"

namespace tollivar {

// What every panel that shows a question has: the question's bubble and three answer boxes.
class QuestionPanel : public View {
public:
    using View::View;

protected:
    static constexpr std::size_t kBoxCount = Quiz::kMaxAnswers;
    static constexpr int AnswerOnelineWordcount = 13;

    void ShowWhole(const Quiz& quiz) const;
    // An empty text hides the box; a long one gets the big box.
    static void SetAnswerBox(const QString& text, const Text& label, const Widget& box);

    Text Text_Quiz_Size = Find("Text_Quiz_Size");
    Text Text_Quiz_Real = Find("Text_Quiz_Real");
    std::array<Button, kBoxCount> Panel_Ans = FindAll<Button, kBoxCount>("Panel_Ans_%1");
    std::array<Text, kBoxCount> Text_Ans = FindAll<Text, kBoxCount>("Text_Ans_%1");
};

}  // namespace tollivar
