/*
 * Runs the questions and events of a day on the player's record. QuestionOfTheDay reads the head
 * of the list for its kind and mends it if needed, and UseUpQuestion later moves that head to the
 * answered list, so the two belong in this order. EventClock counts days between event questions,
 * and the remaining functions are plain lookups for badges, snow and emojis.
 */
#include "match/rules/DayRules.h"

#include "engine/Journal.h"
#include "engine/Random.h"
#include "state/QuizLibrary.h"
#include "state/ShuffleHelper.h"

namespace tollivar {
namespace {

// With the upper bound excluded, the threshold is 2 or 3 days.
constexpr int EventThresholdDaysMin = 2;
constexpr int EventThresholdDaysMax = 4;    // excluded
constexpr int EventTriggerProbability = 9;  // in tenths

constexpr int kEmojisOfSmallEffect = 3;
constexpr int kEmojisOfLargeEffect = 5;

std::vector<int>& AnsweredInMatch(QuizKind kind, Candidate& player) {
    return OfKind(kind, player.NormalQuizForMassSelectionUnlockList, player.EventQuizForMassSelectionUnlockList);
}

std::optional<Quiz> StandIn(QuizKind kind, Candidate& player) {
    const auto& downloaded = QuizLibrary::Downloaded(kind);
    // A copy, because the shuffle below reorders it.
    QuizLibrary::List all = downloaded ? *downloaded : QuizLibrary::BuiltIn(kind);
    if (all.empty()) return std::nullopt;

    const auto isNew = [&](const Quiz& quiz) {
        return std::ranges::count(QuestionsToCome(kind, player), quiz.id) == 0 &&
               std::ranges::count(AnsweredInMatch(kind, player), quiz.id) == 0;
    };
    const auto unused = std::ranges::find_if(ShuffleHelper::Shuffle(all), isNew);
    // When every question is already in the match, the front of the shuffled list is taken, so a
    // repeat is preferred to no question.
    return QuizLibrary::Load(kind, (unused != all.end() ? *unused : all.front()).id);
}

void AddEmojis(std::vector<FeedbackEmojiType>& emojis, ValueType effect, FeedbackEmojiType positive,
               FeedbackEmojiType negative) {
    using enum ValueType;
    const bool isGain = effect == AddSmall || effect == AddLarge;
    // Effects that are neither gain nor loss add no emoji.
    if (!isGain && effect != LessSmall && effect != LessLarge) return;
    const bool isLarge = effect == AddLarge || effect == LessLarge;
    emojis.insert(emojis.end(), isLarge ? kEmojisOfLargeEffect : kEmojisOfSmallEffect, isGain ? positive : negative);
}

}  // namespace

std::optional<Quiz> QuestionOfTheDay(QuizKind kind, Candidate& player) {
    std::vector<int>& ids = QuestionsToCome(kind, player);
    if (auto quiz = ids.empty() ? std::nullopt : QuizLibrary::Load(kind, ids.front())) return quiz;

    std::optional<Quiz> standIn = StandIn(kind, player);
    Log(standIn ? QString("Today's question is missing; asking %1 instead").arg(standIn->id) : "There is no question");
    if (!standIn) return std::nullopt;
    (ids.empty() ? ids.emplace_back() : ids.front()) = standIn->id;
    return standIn;
}

void UseUpQuestion(QuizKind kind, Candidate& player) {
    std::vector<int>& ids = QuestionsToCome(kind, player);
    // The id must be copied before the erase, after which the head is tomorrow's question. On an
    // empty list at() throws before anything changes.
    AnsweredInMatch(kind, player).push_back(ids.at(0));
    ids.erase(ids.begin());
    if (kind == QuizKind::Normal) --player.remainingNumberofDays;
}

bool EventClock::EndDay(Candidate& player) {
    ++player.EventDays;
    Log(QString("EventDays :　%1").arg(player.EventDays));
    Log(QString("EventThresholdDays :　%1").arg(EventThresholdDays));
    // The day count lives in the record but the threshold only in this object, so a new clock may
    // find a count already past its threshold; hence a comparison by order and not by equality.
    if (player.EventDays < EventThresholdDays) return false;

    // Rolls at 9 * 10 = 90 percent. A miss also resets the count and redraws the threshold, so the
    // next chance is at least two days off.
    const bool isEvent = ShuffleHelper::RollTable(EventTriggerProbability * 10);
    if (isEvent) Log("EventQuizEmu");
    DrawThreshold();
    player.EventDays = 0;
    return isEvent;
}

void EventClock::DrawThreshold() {
    EventThresholdDays = Random::Range(EventThresholdDaysMin, EventThresholdDaysMax);
}

std::optional<int> AskingPeopleBadge(int set, int picture) {
    struct Meeting {
        int set;
        int picture;
        int badge;
    };
    for (const Meeting meeting : {Meeting{1, 9, 29}, Meeting{2, 1, 34}}) {
        if (meeting.set == set && meeting.picture == picture) return meeting.badge;
    }
    return std::nullopt;
}

bool IsSnowingOnStage(QDate day) {
    // The season spans the new year, so one end is enough: 3 January fails the first test but
    // passes the second.
    return day >= QDate(day.year(), 12, 24) || day <= QDate(day.year(), 1, 5);
}

// AddLarge for supporters with LessSmall for funds gives five SupporterPositive followed by three
// FundsNegative.
std::vector<FeedbackEmojiType> FeedbackEmojisOf(const Answer& answer) {
    using enum FeedbackEmojiType;
    std::vector<FeedbackEmojiType> emojis;
    AddEmojis(emojis, answer.supporter, SupporterPositive, SupporterNegative);
    AddEmojis(emojis, answer.funds, FundsPositive, FundsNegative);
    AddEmojis(emojis, answer.voterate, VoteratePositive, VoterateNegative);
    return emojis;
}

}  // namespace tollivar
