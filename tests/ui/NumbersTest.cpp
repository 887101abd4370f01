/*
 * Checks how numbers, percentages and running counts end up on screen. Each case writes through
 * the helper into a widget of the open scene and reads back what is visible there.
 */
#include "ui/RunningCount.h"
#include "ui/TextProcessorHelper.h"
#include "ui/Workbench.h"

namespace tollivar {
namespace {

using Numbers = Workbench;

// Joins the texts of an item and its children depth first. Hidden items add nothing, so only what
// a player would see is compared.
QString Shown(const QQuickItem& item) {
    QString text = item.isVisible() ? item.property("text").toString() : "";
    for (const QQuickItem* child : item.childItems()) text += Shown(*child);
    return text;
}

TEST_F(Numbers, LargeOnesAreWrittenInChineseUnits) {
    // A unit without a count is left out, as in 1億5. The last case has a magnitude that
    // std::int64_t cannot hold, so plain negation would overflow.
    const std::tuple<std::int64_t, bool, QString> cases[] = {
        {123'456'789, false, "1億2345萬6789"},
        {0, false, "0"},
        {100'000'000, false, "1億"},
        {100'000'005, false, "1億5"},
        {-5'000, false, "0"},
        {10'000, false, "1萬"},
        {9'999, false, "9999"},
        {-1'250'000, true, "-125萬"},
        {750'000, true, "+75萬"},
        {std::numeric_limits<std::int64_t>::min(), true, "-92233720368億5477萬5808"},
    };
    for (const auto& [value, withSign, expected] : cases) {
        TextProcessorHelper::NumberProcessor(value, Find("Number"), withSign);
        EXPECT_EQ(Shown(*Find("Number").Item()), expected);
    }
}

TEST_F(Numbers, PercentagesAreWidenedBeforeTheyAreRounded) {
    // 0.03125 is exact in binary, so 3.125 is a true tie and goes to the even digit, 3.12.
    const std::tuple<float, bool, QString> cases[] = {
        {0.12345f, false, "12.35%"}, {0.5f, false, "50%"},   {0.0101f, false, "1.01%"}, {0.00123f, false, "0.123%"},
        {-0.075f, true, "-7.5%"},    {-0.075f, false, "0%"}, {0.01f, true, "+1%"},      {0.03125f, false, "3.12%"},
    };
    for (const auto& [value, withSign, expected] : cases) {
        TextProcessorHelper::PercentageProcessor(value, Find("Percentage"), withSign);
        EXPECT_EQ(Shown(*Find("Percentage").Item()), expected);
    }
}

TEST_F(Numbers, OverlappingCountsEndOnTheLastValueAndBothComplete) {
    RunningCount count(Find("Text_Count"));
    int completed = 0;
    count.RunTo(100, 2.5f).Then([&] { ++completed; });
    Run(0.2f);
    // 2^24 + 1 is the first whole number that a float cannot hold; a count kept in one would end
    // on 16777216. The first count still has 2.3 seconds to go here and must not overwrite the
    // later value.
    count.RunTo(16'777'217, 1).Then([&] { ++completed; });
    Run(4);
    EXPECT_EQ(count.Label().GetText(), "16777217");
    EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace tollivar
