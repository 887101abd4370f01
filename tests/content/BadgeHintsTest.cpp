/*
 * Holds the hints of the badges against the questions that earn them. Two tables, one for normal
 * and one for event questions, pair a badge with a question and one of its answers. The test loads
 * the question, finds the answer by its index and lets Quotes look for a piece of the hint in its
 * text.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "collections/badges/BadgeCatalogue.h"
#include "state/QuizLibrary.h"

namespace tollivar {
namespace {

// The answer counts from zero: {1, 139, 2} is badge 1, earned by the third answer of question 139.
// A badge may have several rows, as 41 does, and its hint then has to quote an answer from each of
// them.
struct Earning {
    int badge;
    int question;
    size_t answer;
};

const std::vector<Earning> kDayAnswers{
    {1, 139, 2},  {6, 59, 2},   {11, 147, 0}, {20, 106, 2}, {21, 199, 0}, {24, 45, 1},  {27, 55, 1},  {30, 286, 0},
    {31, 53, 1},  {32, 300, 0}, {33, 79, 0},  {35, 198, 0}, {37, 303, 1}, {38, 305, 1}, {39, 306, 1}, {40, 307, 1},
    {41, 319, 1}, {41, 323, 1}, {43, 117, 1}, {43, 318, 0}, {47, 138, 0}, {48, 134, 1}, {48, 11, 1},  {49, 207, 0},
    {49, 250, 1}, {49, 22, 1},  {51, 76, 2},  {51, 342, 1}, {52, 345, 1}, {55, 254, 1}, {59, 554, 1}, {59, 554, 2},
    {62, 647, 0}, {63, 654, 0}, {64, 650, 2}, {65, 655, 0}};
const std::vector<Earning> kEventAnswers{{3, 50, 0},   {8, 95, 2},   {15, 96, 0},  {20, 97, 1},
                                         {22, 31, 1},  {25, 100, 0}, {48, 103, 1}, {52, 129, 2},
                                         {54, 135, 1}, {61, 166, 0}, {67, 176, 0}};

bool Quotes(const QString& hint, const QString& answer) {
    // The lazy +? stops at the nearest closing bracket, so two quotes in a hint are tried as two
    // pieces. One match is enough.
    for (auto quotes = QRegularExpression("「(.+?)」").globalMatch(hint); quotes.hasNext();) {
        if (answer.contains(quotes.next().captured(1))) return true;
    }
    return false;
}

// Rewording or reordering one of these answers would leave its badge's hint pointing nowhere.
TEST(BadgeHints, QuoteTheAnswersThatEarnTheirBadges) {
    const QuizLibrary library;
    for (const QuizKind kind : {QuizKind::Normal, QuizKind::Event}) {
        for (const auto& [badge, question, answer] : OfKind(kind, kDayAnswers, kEventAnswers)) {
            SCOPED_TRACE(testing::Message() << "badge " << badge << ", question " << question);
            // A question that does not load becomes one without answers, which the size check
            // below reports before anything is indexed.
            const std::vector<Answer> answers = QuizLibrary::Load(kind, question).value_or(Quiz()).answers;
            if (answer >= answers.size()) {
                ADD_FAILURE() << "the question lacks the answer that earns the badge";
                continue;
            }
            EXPECT_TRUE(Quotes(BadgeCatalogue()[badge].Tips, answers[answer].answer));
        }
    }
}

}  // namespace
}  // namespace tollivar
