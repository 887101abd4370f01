/*
 * Checks the rules that run from day to day: which question is asked, when events come, when it
 * snows, how the crowd reacts and how the standings are drawn. The question and event rules also
 * write to the candidate, so those tests look at the record as well as the returned value. The
 * others are plain calculations on their arguments.
 */
#include "match/rules/DayRules.h"

#include <gmock/gmock.h>

#include "state/QuizLibrary.h"
#include "support/World.h"

namespace tollivar {
namespace {

using testing::ElementsAre;

class DayRules : public testing::Test, public World {};

TEST_F(DayRules, AMissingQuestionGivesWayToOneThatTheMatchDoesNotHold) {
    QuizLibrary::Publish(QuizKind::Normal, QuizLibrary::List{{.id = 10}, {.id = 11}, {.id = 12}});
    Candidate player;
    // 500 is not in the library and has to be replaced. 10 is already waiting and 12 has been
    // recorded, so 11 is the only choice left. It takes the place of 500, and the order stays.
    player.NormalQuizArray = {500, 10};
    player.NormalQuizForMassSelectionUnlockList = {12};
    EXPECT_EQ(QuestionOfTheDay(QuizKind::Normal, player).value().id, 11);
    EXPECT_THAT(player.NormalQuizArray, ElementsAre(11, 10));

    const int event = QuestionOfTheDay(QuizKind::Event, player).value().id;
    // A question drawn for an empty list is stored there as well.
    EXPECT_THAT(player.EventQuizArray, ElementsAre(event));

    QuizLibrary::Publish(QuizKind::Normal, QuizLibrary::List{});
    // With nothing published there is no question, and the result is empty.
    EXPECT_FALSE(QuestionOfTheDay(QuizKind::Normal, player));
}

TEST_F(DayRules, NineInTenRollsBringAnEventAfterTwoOrThreeDays) {
    EventClock clock;
    Candidate player;
    std::map<int, int> rollsAfterDays;
    int events = 0;
    for (int roll = 0; roll < 1000; ++roll) {
        int days = 0;
        // EventDays is back at 0 between rolls, so one day must end before it can be tested. Each
        // pass of the outer loop thus covers one roll, lasting two or three days.
        do {
            ++days;
            events += clock.EndDay(player) ? 1 : 0;
        } while (player.EventDays > 0);
        ++rollsAfterDays[days];
    }
    EXPECT_THAT(rollsAfterDays, ElementsAre(testing::Key(2), testing::Key(3)));
    // 1000 rolls at nine in ten stray by about 9.5, so 30 is some three standard deviations.
    EXPECT_NEAR(events, 900, 30);
}

TEST_F(DayRules, ItSnowsFromChristmasEveToTheFifthOfJanuary) {
    // The days on both sides of each edge, with the season running across New Year.
    EXPECT_FALSE(IsSnowingOnStage({2026, 12, 23}));
    EXPECT_TRUE(IsSnowingOnStage({2026, 12, 24}));
    EXPECT_TRUE(IsSnowingOnStage({2027, 1, 5}));
    EXPECT_FALSE(IsSnowingOnStage({2027, 1, 6}));
}

TEST_F(DayRules, TheCrowdReactsToEachEffectByItsSize) {
    // A large effect brings five emojis, a small one three, with supporters ahead of funds. The
    // untouched voterate adds none.
    std::vector expected(5, FeedbackEmojiType::SupporterPositive);
    expected.insert(expected.end(), 3, FeedbackEmojiType::FundsNegative);
    EXPECT_EQ(FeedbackEmojisOf({.supporter = ValueType::AddLarge, .funds = ValueType::LessSmall}), expected);
}

TEST_F(DayRules, ATieHasNoLeaderAndNothingAboveZeroNoBar) {
    using testing::FieldsAre;
    // Bars are measured against the best value: 2 of 8 gives 0.25. Both 8s fill the bar, but
    // neither leads.
    EXPECT_THAT(Standings(std::array{8, 2, 8}),
                ElementsAre(FieldsAre(1, false), FieldsAre(0.25f, false), FieldsAre(1, false)));
    // The highest value, -1, still leads, yet nothing above zero means no bar for anyone.
    EXPECT_THAT(Standings(std::array{-4, -1, -2}),
                ElementsAre(FieldsAre(0, false), FieldsAre(0, true), FieldsAre(0, false)));
}

}  // namespace
}  // namespace tollivar
