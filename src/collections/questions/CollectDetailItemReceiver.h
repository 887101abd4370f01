/*
 * Declares the view of one question with its answer bars. Its public fields are inputs that the
 * owner fills in, and they have no effect until Init, ValueAnimation or ChangeFillColor reads
 * them.
 */
#pragma once

#include "collections/questions/AnswerStatistics.h"
#include "engine/Routine.h"
#include "engine/View.h"

namespace tollivar {

// A question with a bar for each answer's share, and the total.
class CollectDetailItemReceiver : public View {
public:
    using View::View;

    // Plays the entry, which ends with the bars running up and a call of `entered`.
    void Init(std::function<void()> entered);
    // Restarts from zero with the present Counts and IsGroup, so both must be set before the call.
    void ValueAnimation();
    // Paints the bars with FillColor as it stands; a new colour shows only after this call.
    void ChangeFillColor() const;
    void ChangeTotalAnsweredText_Me() const { SetTotalLabel("已回答過", "次"); }
    void ChangeTotalAnsweredText_Group() const { SetTotalLabel("已有", "人次回答過"); }

    // Must be set before Init, which takes both the question text and the number of visible
    // answers from it.
    NormalQuiz mNormalQuiz;
    AnswerCounts Counts{};
    // Init sets this back to false, so the entry always shows the player's own total.
    bool IsGroup = false;
    bool IsLike = false;
    QColor FillColor;
    // Public because the owner attaches the handler for a change of the like.
    const Toggle Btn_QuizLike = Find("Btn_QuizLike");

private:
    static constexpr int AnswerOnelineWordcount = 13;
    static constexpr Ease EaseType = Ease::OutExpo;
    // Rows are fixed at the largest number of answers, which matches the size of Counts, so one
    // index serves both.
    static constexpr std::size_t kRows = Quiz::kMaxAnswers;

    static void SetAnswerBox(const QString& text, const Text& label, const Widget& box);
    void SetTotalLabel(const QString& front, const QString& back) const;
    void ResetValues() const;
    Tween TotalAnsweredAnimation(std::int64_t total) const;

    Routine MainAnimation(std::function<void()> entered);
    Tween QuizAnimation() const;
    Tween AnswerAnimation0() const { return AnswerAnimation(0); }
    Tween AnswerAnimation1() const { return AnswerAnimation(1); }
    Tween AnswerAnimation2() const { return AnswerAnimation(2); }
    Tween AnswerAnimation(std::size_t row) const;

    Widget Panel_Quiz = Find("Panel_Quiz");
    Text Text_Quiz_Size = Find("Text_Quiz_Size");
    Text Text_Quiz_Real = Find("Text_Quiz_Real");
    std::array<Widget, kRows> Panel_Ans = FindAll<Widget, kRows>("Panel_Ans_%1");
    std::array<Text, kRows> Text_Ans = FindAll<Text, kRows>("Text_Ans_%1");
    std::array<Widget, kRows> Panel_Percentage = FindAll<Widget, kRows>("Panel_Percentage_%1");
    std::array<Text, kRows> Text_Percentage = FindAll<Text, kRows>("Text_Percentage_%1");
    std::array<Slider, kRows> Slider_Ans = FindAll<Slider, kRows>("Slider_Ans_%1");
    Widget Panel_TotalAnswered = Find("Panel_TotalAnswered");
    Text Text_TotalAnswered = Find("Text_TotalAnswered");
    // The running animation of the bars and total, kept so that ResetValues can stop it.
    Tween values_;
};

}  // namespace tollivar
