/*
 * Plays whole matches without taps, by calling the game's rules directly and keeping the results
 * in the save. PlayUntil is the main loop: it sets up a match, plays its days, counts and books
 * it, collects the new cards, and then asks whether the goal is reached. Within a day,
 * AnswerQuestion tries each answer on a copy of the standing and lets the taste rate the outcome;
 * events follow while the day brings them, and PlayCards comes last.
 */
#include "journeys/Career.h"

#include "engine/Random.h"
#include "engine/Step.h"
#include "hub/progress/BadgeRules.h"
#include "match/matching/OpponentSearch.h"
#include "match/rules/CardPlay.h"
#include "match/rules/DayRules.h"
#include "match/rules/MatchAwards.h"
#include "match/rules/MatchBooking.h"
#include "match/rules/Scoring.h"
#include "match/rules/VoteCount.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

constexpr int kMostMatchesForAGoal = 5000;
constexpr int kTriesForLuck = 100;

void CountAndBook(Candidate& match) {
    if (match.IsInRace()) {
        const VoteCount count = CountVotes(match);
        MarkWinner(match, count);
        AdvanceShareChallenge(count.shares[VoteCount::kPlayer]);
        AwardCloseDefeatBadge(match);
    }
    BookMatch(match);
    AwardMatchBadges(match);
}

// The new cards must join the stock before their count is cleared, or they would be lost.
void VisitMenu() {
    CheckBadge();
    Prefs::AddAmazingCardCount(Prefs::LoadNewAmazingCardCount());
    Prefs::SaveNewAmazingCardCount(0);
}

// Gives whether the tickets were enough.
bool BuyLevels(int id, int level) {
    // Tickets are saved at each purchase, the levels once after the loop. Levels bought short of
    // the goal are kept, so a later call goes on from there.
    Candidate record = CandidateManager::GetCandidate(id);
    while (record.level < level && Prefs::LoadTicket() >= record.price_NextUpgrade) {
        Prefs::SaveTicket(Prefs::LoadTicket() - record.price_NextUpgrade);
        CandidateManager::CandidateUpgrade(record, record.level + 1);
    }
    Prefs::SaveCandidate(id, record);
    return record.level >= level;
}

}  // namespace

// A vote rate of 0.5 with 2,000,000 supporters rates 1,000,000. A player who is out rates 0, the
// worst here but, once Losing turns the sign, the best.
double Career::Winning(const Contestant& after) {
    return after.IsInRace() ? after.voterateOnGame * static_cast<double>(after.supporterOnGame) : 0;
}

// Less money rates higher: 10,000 left gives 0.0001, and 20,000 half of that. Being out gives 0,
// so going broke does not pay.
double Career::Scraping(const Contestant& after) {
    return after.IsInRace() ? 1 / Saving(after) : 0;
}

double Career::Guessing(const Contestant& /*after*/) {
    return Random::Range(0.0f, 1.0f);
}

bool Career::PlayUntil(const Style& style, const Goal& isReached) {
    // Compared before the new id is saved, since afterwards the two would be equal.
    if (Prefs::LoadSelectedCandidateID() != style.candidate) Prefs::ClearPlayForLoveCount();
    Prefs::SaveSelectedCandidateID(style.candidate);
    const Step oneCommit;
    for (int played = 0; played < kMostMatchesForAGoal; ++played) {
        Candidate match = SetUpMatch(style.isOnline);
        if (style.isLucky) match = TryForLuck(match, style);
        PlayDays(match, style.taste);
        CountAndBook(match);
        VisitMenu();
        if (isReached()) return true;
    }
    return false;
}

// The goal does the buying: it runs after each match and spends what has been earned so far.
bool Career::TrainTo(int candidate, int level) {
    return PlayUntil({candidate, Winning}, [=] { return BuyLevels(candidate, level); });
}

Candidate Career::SetUpMatch(bool isOnline) {
    if (isOnline) {
        std::optional<OpponentSearch::Rivals> rivals;
        OpponentSearch::GetCompetitor(CandidateManager::GetUnselectedCandidateIDArray_ExcludeLock(),
                                      [&](const auto& found) { rivals = found; });
        WaitUntil([&] { return rivals.has_value(); }, "online rivals");
        CandidateManager::GameInit_Online({rivals.value().begin(), rivals.value().end()});
    } else {
        CandidateManager::GameInit();
    }
    return CandidateManager::GetSelectedCandidate();
}

Candidate Career::TryForLuck(Candidate setUp, const Style& style) const {
    setUp.AmazingCardCount = 0;  // a pack can be opened only once
    for (int attempt = 0; attempt < kTriesForLuck; ++attempt) {
        Candidate match = setUp;
        PlayDays(match, style.taste);
        // This match is already at its end, so PlayDays, called on it again by PlayUntil, finds
        // nothing left to do.
        if (style.isLucky(match)) return match;
    }
    // No luck: the match goes back unplayed, and PlayUntil plays it as it comes.
    return setUp;
}

void Career::PlayDays(Candidate& match, Taste taste) const {
    // Asked again between the steps of a day, because any of them can put the player out.
    const auto goesOn = [&] { return match.IsInRace() && match.remainingNumberofDays > 0; };
    EventClock events;
    while (goesOn()) {
        AnswerQuestion(QuizKind::Normal, match, taste);
        while (goesOn() && events.EndDay(match)) AnswerQuestion(QuizKind::Event, match, taste);
        if (goesOn()) PlayCards(match);
    }
}

void Career::AnswerQuestion(QuizKind kind, Candidate& match, Taste taste) const {
    const Quiz quiz = QuestionOfTheDay(kind, match).value();
    std::vector<double> appeal;
    for (const Answer& answer : quiz.answers) {
        Contestant after = match;
        scoring::Calculation(answer, after);
        scoring::MarkOutAndBankrupt(after);
        appeal.push_back(taste(after));
    }
    // Equal ratings give the first answer: if each one would put the player out, Winning picks
    // answer 0.
    int chosen = static_cast<int>(std::ranges::max_element(appeal) - appeal.begin());
    if (preferredAnswer) chosen = preferredAnswer(quiz).value_or(chosen);

    scoring::ScoreQuestion(quiz, chosen, match);
    UseUpQuestion(kind, match);
    RecordAnswer(kind, match.id, quiz.id, chosen);
}

// The player only collects: a card is looked at and thrown away.
void Career::PlayCards(Candidate& match) const {
    for (; match.AmazingCardCount > 0; --match.AmazingCardCount) {
        Prefs::LessAmazingCardCount();
        CollectCard(cards_.GetRandomAmazingCardItem(match.level).Id);
    }
    bool isGifted = false;
    for (int rival = 0; rival < Candidate::kRivalCount; ++rival) {
        const card_play::RivalMove move = card_play::PlayRivalTurn(rival, isGifted, cards_, match);
        if (move.type != AmazingCardUsedType::GiftYou) continue;
        // The rivals still to move are told of the gift through this flag, while its effects are
        // rolled and applied to the player here.
        isGifted = true;
        scoring::Calculation(card_play::RollEffects(move.card), match);
        scoring::MarkOutAndBankrupt(match);
    }
}

}  // namespace tollivar
