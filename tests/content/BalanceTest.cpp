// Plays the built-in questions by the game's own rules, without cards. `ctest -R Balance -V` shows the rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "match/rules/Scoring.h"
#include "state/CandidateManager.h"
#include "state/PlayerPrefsHelper.h"
#include "state/ShuffleHelper.h"
#include "support/World.h"

namespace tollivar {
namespace {

constexpr int kSetUpsPerCandidate = 40;
constexpr int kEventSlots = 90;

using Strategy = int (*)(const Quiz&, const Contestant&);

// Whoever is out of the race counts as 0, whatever the figures still say. The cast makes the
// product a floating-point one, so large numbers of supporters cannot overflow an integer.
double Votes(const Contestant& contestant) {
    return contestant.IsInRace() ? contestant.voterateOnGame * static_cast<double>(contestant.supporterOnGame) : 0;
}

// Relies on Range leaving out its upper bound, otherwise the index could point past the last
// answer.
int AnyAnswer(const Quiz& quiz, const Contestant&) {
    return Random::Range(0, static_cast<int>(quiz.answers.size()));
}

// The most expected votes among the answers that never ended the race when tried.
int BestSafeAnswer(const Quiz& quiz, const Contestant& player) {
    constexpr int kTrials = 24;
    // Pairs compare their first member first and false is below true, so {true, 10} beats {false,
    // 500}. If no answer is safe, the one with the most votes still wins, and among equals
    // max_element takes the first.
    std::vector<std::pair<bool, double>> outlooks;
    for (const Answer& answer : quiz.answers) {
        auto& [isSafe, votes] = outlooks.emplace_back(true, 0);
        for (int trial = 0; trial < kTrials; ++trial) {
            // A fresh copy for each trial keeps the outcomes from piling up and leaves the player
            // as it was. The votes are summed and not averaged, which ranks the same because each
            // answer gets the same number of trials.
            Contestant after = player;
            scoring::Calculation(answer, after);
            scoring::MarkOutAndBankrupt(after);
            isSafe = isSafe && after.IsInRace();
            votes += Votes(after);
        }
    }
    return static_cast<int>(std::ranges::max_element(outlooks) - outlooks.begin());
}

// Plays one match on its own copy of the candidate until the days run out or the race is over for
// the player. Each day brings a normal question, and every two or three days there is a roll for
// an event on top.
Candidate Play(Candidate player, Strategy strategy) {
    const auto ask = [&](QuizKind kind) {
        const Quiz quiz = QuizLibrary::Load(kind, Random::Range(0, QuizLibrary::Total(kind))).value();
        scoring::ScoreQuestion(quiz, strategy(quiz, player), player);
    };
    int threshold = Random::Range(2, 4);
    while (player.IsInRace()) {
        ask(QuizKind::Normal);
        // The day is used up before the race is looked at, and the last day ends the match without
        // a roll for an event.
        if (--player.remainingNumberofDays == 0 || !player.IsInRace()) break;
        if (++player.EventDays < threshold) continue;
        // Drawn anew whether or not the roll brings an event. After an event EventDays stands at
        // 1, so with a threshold of 2 the next roll is due after a single day.
        threshold = Random::Range(2, 4);
        player.EventDays = 0;
        if (ShuffleHelper::RollTable(kEventSlots)) {
            ask(QuizKind::Event);
            ++player.EventDays;  // the end of an event counts too
        }
    }
    return player;
}

// Fresh matches of every candidate who starts unlocked.
std::vector<Candidate> SetUps(int level) {
    std::vector<Candidate> matches;
    for (Candidate candidate : CandidateManager::GetAllCandidate()) {
        if (candidate.isLock) continue;
        // GameInit takes no arguments, so the upgraded candidate and the selection have to be
        // saved before it runs.
        PlayerPrefsHelper::SaveCandidate(candidate.id, CandidateManager::CandidateUpgrade(candidate, level));
        PlayerPrefsHelper::SaveSelectedCandidateID(candidate.id);
        for (int count = 0; count < kSetUpsPerCandidate; ++count) {
            CandidateManager::GameInit();
            matches.push_back(CandidateManager::GetSelectedCandidate());
        }
    }
    return matches;
}

// In per cent.
struct Rates {
    double wins = 0;
    double dropOuts = 0;
};

Rates Measure(const std::vector<Candidate>& setUps, Strategy strategy, int rounds) {
    // What one match adds to a rate: with 40 set-ups and 50 rounds there are 2000 matches, worth
    // 0.05 per cent each.
    const double oneMatch = 100.0 / static_cast<double>(std::ssize(setUps) * rounds);
    Rates rates;
    for (const Candidate& setUp : setUps) {
        for (int round = 0; round < rounds; ++round) {
            const Candidate end = Play(setUp, strategy);
            if (!end.IsInRace()) rates.dropOuts += oneMatch;
            // A win takes strictly more votes than the better of the two rivals, so a tie is not
            // one.
            if (Votes(end) > std::max(Votes(end.CompetitorArray[0]), Votes(end.CompetitorArray[1]))) {
                rates.wins += oneMatch;
            }
        }
    }
    return rates;
}

class Balance : public testing::Test, public World {};

TEST_F(Balance, GuessingWinsSometimesAndThinkingWinsMostly) {
    // The same bounds hold at both levels, so an upgrade that makes the race far easier fails here
    // too.
    for (const int level : {1, 45}) {
        SCOPED_TRACE(level);
        const std::vector<Candidate> setUps = SetUps(level);
        const Rates guessing = Measure(setUps, AnyAnswer, 50);
        // This strategy scores each answer 24 times before it chooses, so its matches cost far
        // more time than guessed ones. More rounds here lengthen the test accordingly.
        const Rates thinking = Measure(setUps, BestSafeAnswer, 10);
        std::printf("Level %d: random answers win %.1f %% and drop out of %.1f %%; the best safe ones win %.1f %%\n",
                    level, guessing.wins, guessing.dropOuts, thinking.wins);
        EXPECT_GE(guessing.wins, 30);
        EXPECT_LE(guessing.wins, 45);
        EXPECT_GE(guessing.dropOuts, 4);
        EXPECT_LE(guessing.dropOuts, 15);
        EXPECT_GE(thinking.wins, 80);
    }
}

TEST_F(Balance, TheStrongestAnswerHasNoFavouritePlace) {
    const Candidate player = SetUps(1).front();
    std::array<double, 3> counts{};
    for (const QuizKind kind : kQuizKinds) {
        for (const Quiz& quiz : QuizLibrary::BuiltIn(kind)) {
            // Questions with two answers are left out, as they would take shares away from the
            // third place.
            if (quiz.answers.size() == counts.size()) ++counts.at(BestSafeAnswer(quiz, player));
        }
    }
    std::printf("Strongest of three: first %.0f, second %.0f, third %.0f\n", counts[0], counts[1], counts[2]);
    // Lets each share lie between about 27 and 39 per cent. Out of 600 questions that is 164 to
    // 236 for each place.
    for (const double count : counts) EXPECT_NEAR(count / (counts[0] + counts[1] + counts[2]), 1 / 3.0, 0.06);
}

TEST_F(Balance, MostGainsCostSomething) {
    int gains = 0;
    int withCost = 0;
    for (const QuizKind kind : kQuizKinds) {
        for (const Quiz& quiz : QuizLibrary::BuiltIn(kind)) {
            for (const Answer& answer : quiz.answers) {
                // True if the effect touches at least one of the three figures, so an answer with
                // two gains still counts once below.
                const auto has = [&](ValueType effect) {
                    return answer.supporter == effect || answer.voterate == effect || answer.funds == effect;
                };
                if (!has(ValueType::AddSmall) && !has(ValueType::AddLarge)) continue;
                ++gains;
                withCost += has(ValueType::LessSmall) || has(ValueType::LessLarge);
            }
        }
    }
    std::printf("%d of %d answers with a gain have a cost\n", withCost, gains);
    // More than half is needed even though the division rounds down: 101 gains give 50, so 51 must
    // have a cost.
    EXPECT_GT(withCost, gains / 2);
}

}  // namespace
}  // namespace tollivar
