/*
 * Fills the sheet of one question and animates it: the question unfolds and is typed out, the
 * answers pop in one after another, and then the bars, percentages and total run up from zero. The
 * owner sets the public fields first and calls Init once for the entry; later it changes the
 * counts and calls ValueAnimation alone. Each run of the values first stops the one before it.
 */
#include "collections/questions/CollectDetailItemReceiver.h"

#include "ui/Motions.h"

namespace tollivar {
namespace {

constexpr float kStepSeconds = 0.15f;

}  // namespace

void CollectDetailItemReceiver::Init(std::function<void()> entered) {
    ChangeTotalAnsweredText_Me();
    ResetValues();
    ChangeFillColor();
    Panel_TotalAnswered.SetAlpha(0);
    // Every row is set, not just those in use, so a row without an answer gets an empty text and
    // is hidden.
    for (std::size_t row = 0; row < kRows; ++row) {
        const bool exists = row < mNormalQuiz.answers.size();
        Panel_Ans[row].SetAlpha(0);
        Panel_Percentage[row].SetAlpha(0);
        Panel_Percentage[row].SetShown(exists);
        SetAnswerBox(exists ? mNormalQuiz.answers[row].answer : QString(), Text_Ans[row], Panel_Ans[row]);
    }
    Btn_QuizLike.SetOn(IsLike);
    IsGroup = false;
    MainAnimation(std::move(entered));
}

void CollectDetailItemReceiver::SetAnswerBox(const QString& text, const Text& label, const Widget& box) {
    box.SetShown(!text.isEmpty());
    // Exactly 13 characters still count as short; the 14th makes the box big.
    box.Set("big", text.size() > AnswerOnelineWordcount);
    label.SetText(text);
}

void CollectDetailItemReceiver::ChangeFillColor() const {
    for (const Slider& bar : Slider_Ans) bar.Set("fillColor", FillColor);
}

void CollectDetailItemReceiver::SetTotalLabel(const QString& front, const QString& back) const {
    Text(Find("Text_TotalAnswered_Front")).SetText(front);
    Text(Find("Text_TotalAnswered_Back")).SetText(back);
}

// The callback is taken by value so that the coroutine keeps it alive across its waits.
Routine CollectDetailItemReceiver::MainAnimation(std::function<void()> entered) {
    constexpr float kUnfoldSeconds = 0.2f;
    // One label gets the full question at once, while this one starts empty and is typed out
    // later.
    Text_Quiz_Real.SetText({});
    Text_Quiz_Size.SetRichText(mNormalQuiz.question);
    co_await Panel_Quiz.ScaleY(1, kUnfoldSeconds).From(0);
    co_await QuizAnimation();
    // The smaller of the two limits keeps the index within both the row widgets and the answers.
    for (std::size_t row = 0; row < std::min(kRows, mNormalQuiz.answers.size()); ++row) co_await AnswerAnimation(row);
    co_await Panel_TotalAnswered.Fade(1, kStepSeconds);
    // The run of the values is not awaited, so the callback comes while the bars are still moving.
    ValueAnimation();
    entered();
}

Tween CollectDetailItemReceiver::QuizAnimation() const {
    constexpr float kSecondsPerCharacter = 0.015f;
    return TypeOut(Text_Quiz_Real, mNormalQuiz.question, kSecondsPerCharacter);
}

Tween CollectDetailItemReceiver::AnswerAnimation(std::size_t row) const {
    // Init left the box transparent, so it has to be made opaque before its growth from zero can
    // be seen.
    Panel_Ans[row].SetAlpha(1);
    return Sequence()
        .Append(Panel_Ans[row].ScaleTo(1, kStepSeconds).From(0).Eased(EaseType))
        .Append(Panel_Percentage[row].Fade(1, kStepSeconds));
}

void CollectDetailItemReceiver::ResetValues() const {
    // A run still in progress must stop first, or its next step would write over the zeros set
    // below.
    values_.Kill();
    for (const Slider& bar : Slider_Ans) bar.SetValue(0);
    for (const Text& label : Text_Percentage) label.SetText("0%");
    Text_TotalAnswered.SetNumber(0);
}

void CollectDetailItemReceiver::ValueAnimation() {
    constexpr float kFullBarSeconds = 0.5f;
    ResetValues();
    const std::int64_t total = TotalOf(Counts);
    // The bars and labels are joined to the total's count, so they run beside it and not after it.
    const TweenSequence all = Sequence().Append(TotalAnsweredAnimation(total));
    for (std::size_t row = 0; row < kRows; ++row) {
        const int percent = PercentOf(Counts[row], total);
        // The bar uses the rounded percentage and so agrees with its label. Counts of 3 and 1 give
        // 75 and 25, and the 75 bar takes 0.375 seconds at half a second for a full one.
        const float share = static_cast<float>(percent) / 100;
        const Text label = Text_Percentage[row];
        const auto show = [label](double value) { label.SetText(QString("%1%").arg(static_cast<int>(value))); };
        all.Join(Slider_Ans[row].SlideTo(share, share * kFullBarSeconds))
            .Join(label.Count(0, percent, share * kFullBarSeconds, show).Eased(EaseType));
    }
    values_ = all;
}

Tween CollectDetailItemReceiver::TotalAnsweredAnimation(std::int64_t total) const {
    constexpr std::int64_t kGroupFactor = 113;
    constexpr std::int64_t kMostCountedSingly = 100;
    constexpr float kSecondsPerAnswer = 0.005f;
    // Own totals up to 100 take 5 milliseconds each: 40 answers take 0.2 seconds and 100 take 0.5.
    // Above that, and for the group, it is one second.
    const float seconds = IsGroup || total > kMostCountedSingly ? 1 : static_cast<float>(total) * kSecondsPerAnswer;
    // The factor changes just the displayed group figure, so a total of 2 runs up to 226; the
    // percentages come from the plain counts.
    const auto target = static_cast<double>(IsGroup ? total * kGroupFactor : total);
    const auto show = [label = Text_TotalAnswered](double value) { label.SetNumber(static_cast<qint64>(value)); };
    return Text_TotalAnswered.Count(0, target, seconds, show).Eased(EaseType);
}

}  // namespace tollivar
