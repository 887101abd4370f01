/*
 * Shows one value of a result card: its change, an arrow and a total that counts from old to new.
 * FillNumber or FillPercentage has to run first, since Enter and CountToTotal read the direction
 * and the counting function it stores.
 */
#include "match/outcome/ValueChangeRow.h"

#include "ui/Screen.h"
#include "ui/TextProcessorHelper.h"

namespace tollivar {
namespace {

int SignOf(auto change) {
    return change > 0 ? 1 : change < 0 ? -1 : 0;
}

}  // namespace

// For "Funds" the row is rooted at Panel_Funds, and parts such as Text_FundsFlat are looked up
// from there.
ValueChangeRow::ValueChangeRow(const Widget& card, const QString& value)
    : View(card.Find("Panel_" + value)),
      Text_Flat(Find("Text_" + value + "Flat")),
      Panel_Value(Find("Panel_" + value + "_Value")),
      Panel_Current(Find("Panel_" + value + "_Current")),
      Image_UpOrDown(Find("Image_" + value + "_UpOrDown")) {}

void ValueChangeRow::FillNumber(std::int64_t total, std::int64_t change) {
    ShowDirection(SignOf(change));
    TextProcessorHelper::NumberProcessor(change, Panel_Value, true);
    // The total is already the new one: 1200 after a change of -300 starts the row at 1500.
    TextProcessorHelper::NumberProcessor(total - change, Panel_Current);
    // Keeps copies of the numbers, because the tween is made later, in CountToTotal.
    count_ = [=, this] { return TextProcessorHelper::NumberAnim(Panel_Current, total - change, total, CountdownTime); };
}

void ValueChangeRow::FillPercentage(float total, float change) {
    ShowDirection(SignOf(change));
    TextProcessorHelper::PercentageProcessor(change, Panel_Value, true);
    TextProcessorHelper::PercentageProcessor(total - change, Panel_Current);
    count_ = [=, this] {
        return TextProcessorHelper::PercentageAnim(Panel_Current, total - change, total, CountdownTime);
    };
}

void ValueChangeRow::ShowDirection(int direction) {
    direction_ = direction;
    Root().Set("direction", direction);
    // A count still running from an earlier fill would overwrite the number written next.
    Panel_Current.KillTweens();
}

Tween ValueChangeRow::Enter() const {
    return Sequence()
        .Append(FadeInFrom(Image_Icon, kFromBelow, ValueFadeTime, ValueMoveTime))
        .Join(FadeInFrom(direction_ == 0 ? Text_Flat : Panel_Value, kFromBelow, ValueFadeTime, ValueMoveTime))
        .Join(FadeInFrom(Text_TitleText, kFromBelow, CurrentFadeTime, CurrentMoveTime))
        .Join(FadeInFrom(Panel_Current, kFromBelow, CurrentFadeTime, CurrentMoveTime));
}

Tween ValueChangeRow::CountToTotal() const {
    constexpr float kPunch = 0.1f;
    if (direction_ == 0) return {};
    // A rise starts the arrow at y -100 and sends it out at +100; a fall does the reverse.
    const Vec2 start = kFromBelow * static_cast<float>(direction_);
    // Insert works from the start of the sequence, so the count runs beside the arrow and the
    // punch lands as the count ends.
    return Sequence()
        .Append(FadeInFrom(Image_UpOrDown, start, UpOrDownFadeTime, UpOrDownMoveTime))
        .Append(Image_UpOrDown.Fade(0, UpOrDownFadeTime))
        .Join(Image_UpOrDown.MoveY(-start.y, UpOrDownMoveTime))
        .Call([this] { Image_UpOrDown.SetOffset({}); })
        .Insert(0, count_())
        .Insert(CountdownTime, Panel_Current.PunchScale(kPunch, CountdownDoneScaleTime));
}

}  // namespace tollivar
