#pragma once

#include <QDate>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "state/Candidate.h"
#include "state/Quiz.h"

// The rules of one day of a match, apart from its scoring. Nothing here saves.
namespace tollivar {

// The ids of a kind that are still to come; the first is today's.
inline std::vector<int>& QuestionsToCome(QuizKind kind, Candidate& player) {
    return OfKind(kind, player.NormalQuizArray, player.EventQuizArray);
}

// Today's question. An id that no longer loads, say after a download, is replaced in the record by one that does,
// if possible one that the match does not hold yet. None only when no question of the kind loads at all.
std::optional<Quiz> QuestionOfTheDay(QuizKind kind, Candidate& player);
// Takes today's question off the list. A normal one uses up the day.
void UseUpQuestion(QuizKind kind, Candidate& player);

// Decides on which days an event question follows.
class EventClock {
public:
    EventClock() { DrawThreshold(); }

    // Counts one end of day in the record, and says whether an event comes.
    bool EndDay(Candidate& player);

private:
    void DrawThreshold();

    int EventThresholdDays = 0;
};

// The badge for meeting this member of the public.
std::optional<int> AskingPeopleBadge(int set, int picture);

bool IsSnowingOnStage(QDate day);

enum class FeedbackEmojiType {
    None,
    SupporterPositive,
    SupporterNegative,
    FundsPositive,
    FundsNegative,
    VoteratePositive,
    VoterateNegative,
};

// The crowd's reaction. It follows the answer's effects, however much they were damped.
std::vector<FeedbackEmojiType> FeedbackEmojisOf(const Answer& answer);

// How one contestant compares with the others in one value.
struct Standing {
    float share = 0;        // of the largest value; 0 when that is not above 0
    bool isLeader = false;  // strictly above all others
};

template <class Value, std::size_t Count>
std::array<Standing, Count> Standings(const std::array<Value, Count>& values) {
    const Value largest = std::ranges::max(values);
    const bool isTie = std::ranges::count(values, largest) > 1;
    std::array<Standing, Count> standings;
    std::ranges::transform(values, standings.begin(), [&](Value value) {
        return Standing{largest > 0 ? static_cast<float>(value) / static_cast<float>(largest) : 0,
                        value == largest && !isTie};
    });
    return standings;
}

}  // namespace tollivar
