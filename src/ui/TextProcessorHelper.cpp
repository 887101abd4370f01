/*
 * Splits values over named texts of a panel and animates them. Whole numbers are cut into groups
 * at 10^8 and 10^4, percentages fill one text, and time spans become days, hours and minutes. The
 * animations pass their running values to the same writers, so a moving number looks like a still
 * one.
 */
#include "ui/TextProcessorHelper.h"

#include <cmath>

#include "engine/Widgets.h"

namespace tollivar {
namespace {

void WritePiece(const Widget& panel, const QString& digitsName, const QString& unitName, std::uint64_t count) {
    const Text digits = panel.Find(digitsName);
    digits.SetShown(count > 0);
    if (count > 0) digits.SetText(QString::number(count));
    if (!unitName.isEmpty()) panel.Find(unitName).SetShown(count > 0);
}

void WriteSign(const Widget& panel, bool isNegative, bool isShown) {
    const Text sign = panel.Find("Text_NegativeText");
    sign.SetShown(isShown);
    if (isShown) sign.SetText(isNegative ? "-" : "+");
}

Tween WithPunch(const Widget& panel, const Tween& count, bool punch) {
    constexpr float kPunch = 0.1f;
    count.Eased(Ease::OutExpo);
    return punch ? count.Then([panel] { panel.PunchScale(kPunch); }) : count;
}

}  // namespace

void TextProcessorHelper::NumberProcessor(std::int64_t mValue, const Widget& mPanel, bool mIsShowNegativeText) {
    constexpr std::uint64_t kYi = 100'000'000;
    constexpr std::uint64_t kWan = 10'000;
    const bool isZero = mValue <= 0 && !mIsShowNegativeText;
    const auto bits = static_cast<std::uint64_t>(mValue);
    // Negated as unsigned, because the lowest int64 has no positive counterpart in its own type,
    // while its size, 2^63, fits here.
    const std::uint64_t amount = isZero ? 0 : mValue < 0 ? 0 - bits : bits;

    // 123456789 is written as 1, 2345 and 6789. 100000005 gives 1 and 5, with the middle group
    // hidden and no zeros put in its place.
    WritePiece(mPanel, "Text_BillionValue", "Text_BillionText", amount / kYi);
    WritePiece(mPanel, "Text_MillionValue", "Text_MillionText", amount % kYi / kWan);
    WritePiece(mPanel, "Text_OtherValue", {}, amount % kWan);
    WriteSign(mPanel, mValue < 0, mIsShowNegativeText);
    // An amount of 0 has just hidden all three groups, so the last one is brought back to hold the
    // 0.
    if (isZero) {
        const Text rest = mPanel.Find("Text_OtherValue");
        rest.SetText("0");
        rest.Show();
    }
}

QString TextProcessorHelper::PercentageText(float value) {
    const float percent = std::abs(value) * 100;
    // Steps per percent: 0.004567 becomes 0.4567 %, then 456.7 steps, rounded to 457 and written
    // 0.457. The 'g' format drops trailing zeros, so 0.5 gives 50.
    const double places = percent > 1 ? 100 : 1000;
    // Widened first, and a tie goes to the even digit.
    return QString::number(std::nearbyint(static_cast<double>(percent) * places) / places, 'g', 15);
}

void TextProcessorHelper::PercentageProcessor(float mValue, const Widget& mPanel, bool mIsShowNegativeText) {
    Text(mPanel.Find("Text_Value")).SetText(mValue <= 0 && !mIsShowNegativeText ? "0" : PercentageText(mValue));
    WriteSign(mPanel, mValue < 0, mIsShowNegativeText);
}

void TextProcessorHelper::TimeProcessor(std::chrono::seconds span, const Widget& panel) {
    using namespace std::chrono;
    const auto wholeDays = duration_cast<days>(span).count();
    // Raised to 0 before the cast, since a negative count would turn into a huge unsigned one. A
    // span of 90000 s shows 1 day, 1 hour and 0 minutes.
    WritePiece(panel, "Text_CountDays", "Text_Days", wholeDays > 0 ? static_cast<std::uint64_t>(wholeDays) : 0);
    Text(panel.Find("Text_CountHours")).SetNumber(duration_cast<hours>(span % days(1)).count());
    Text(panel.Find("Text_CountMins")).SetNumber(duration_cast<minutes>(span % hours(1)).count());
}

Tween TextProcessorHelper::NumberAnim(const Widget& panel, std::int64_t start, std::int64_t target, float seconds,
                                      bool punch) {
    const auto end = static_cast<double>(target);
    const auto write = [=](double running) {
        // A double holds whole numbers exactly only up to 2^53, so the last step writes the
        // integer target itself and not its rounded form.
        NumberProcessor(running == end ? target : static_cast<std::int64_t>(running), panel);
    };
    return WithPunch(panel, panel.Count(static_cast<double>(start), end, seconds, write), punch);
}

Tween TextProcessorHelper::PercentageAnim(const Widget& panel, float start, float target, float seconds, bool punch) {
    const auto write = [panel](double running) { PercentageProcessor(static_cast<float>(running), panel); };
    return WithPunch(panel, panel.Count(start, target, seconds, write), punch);
}

}  // namespace tollivar
