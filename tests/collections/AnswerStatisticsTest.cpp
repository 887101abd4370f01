/*
 * Checks how answer counts become whole percentages and how a total is split into labelled pages
 * of a hundred.
 */
#include "collections/questions/AnswerStatistics.h"

#include <gtest/gtest.h>

#include <limits>

#include "collections/questions/Pages.h"
#include "support/Printers.h"

namespace tollivar {
namespace {

TEST(AnswerStatistics, SharesAreRoundedWithHalvesToEven) {
    // 1 of 8 is 12.5 and goes down to 12, 3 of 8 is 37.5 and goes up to 38. A total of zero has to
    // give 0.
    constexpr struct {
        int count, total, percent;
    } kCases[] = {{1, 3, 33}, {2, 3, 67}, {1, 8, 12}, {3, 8, 38}, {53, 100, 53}, {59, 100, 59}, {0, 0, 0}};
    for (const auto& [count, total, percent] : kCases) EXPECT_EQ(PercentOf(count, total), percent) << count;
}

TEST(AnswerStatistics, TheLargestCountsStillAddUp) {
    // Three times this does not fit in an int, so the total has to be summed in something wider.
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(PercentOf(kMost, TotalOf({kMost, kMost, kMost})), 33);
}

TEST(Pages, TheLastOneEndsWithTheTotal) {
    constexpr struct {
        int total, count;
        const char* last;
    } kCases[] = {
        {725, 8, "701-725"}, {87, 1, "1-87"}, {100, 1, "1-100"}, {101, 2, "101-101"}, {1250, 13, "1201-1250"}};
    for (const auto& [total, count, last] : kCases) {
        EXPECT_EQ(Pages{total}.Count(), count);
        EXPECT_EQ(Pages{total}.Label(count - 1), last);
    }
}

}  // namespace
}  // namespace tollivar
