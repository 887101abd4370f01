/*
 * Turns what happened in a match into lasting progress. RecordAnswer and CollectCard store facts
 * during play; the award functions read the match record and those stored facts, list their
 * conditions in tables, and act on the rows that are met. Answers therefore have to be recorded
 * before the badges are judged. Challenge rows count only while their challenge is the current
 * one.
 */
#include "match/rules/MatchAwards.h"

#include <algorithm>

#include "match/rules/VoteCount.h"
#include "state/BadgeAward.h"
#include "state/PlayerPrefsHelper.h"

namespace tollivar {
namespace {

using Prefs = PlayerPrefsHelper;

// Candidate ids that the rules below name; an unscoped enum, so they compare directly with
// match.id.
enum Cast { kLeopardCat = 1, kBoar = 2, kCalicoCat = 3, kMuntjac = 4 };

template <class Test>
bool BothRivals(const Candidate& match, Test test) {
    return std::ranges::all_of(match.CompetitorArray, test);
}

}  // namespace

void RecordAnswer(QuizKind kind, int candidate, int question, int answer) {
    Prefs::SaveAnsweredForCandidate(kind, candidate, question);
    Prefs::SaveAnswered(kind, question);
    Prefs::AddAnalysis(kind, candidate, question, answer);
}

void CollectCard(int id) {
    // Badges count how often these two are drawn.
    constexpr int kWorstFortune = 78;
    constexpr int kBestFortune = 79;
    Prefs::SaveAmazingCardUnlocked(id);
    // Counted at every call, not just when the card is first unlocked.
    if (id == kWorstFortune) Prefs::AddGetAmazingCard78Count();
    if (id == kBestFortune) Prefs::AddGetAmazingCard79Count();
}

void AdvanceShareChallenge(float playersShare) {
    struct Goal {
        int challenge;
        float share;
        FlagKey reached;
    };
    constexpr Goal kGoals[] = {
        {3, 0.30f, keys::Challenge3CurrentValue},
        {8, 0.50f, keys::Challenge8CurrentValue},
        {20, 0.65f, keys::Challenge20CurrentValue},
        {31, 0.80f, keys::Challenge31CurrentValue},
    };
    for (const Goal& goal : kGoals) {
        // The share must reach the goal of the current challenge: 0.55 completes challenge 8, but
        // does nothing while challenge 20 is current, which asks for 0.65. Saving true again
        // changes nothing.
        if (goal.challenge == Prefs::LoadChallengeCurrentID() && playersShare >= goal.share) goal.reached.Save(true);
    }
}

void AwardCloseDefeatBadge(const Candidate& match) {
    constexpr int kBadge = 69;
    // The stored badge is checked first, so a repeated count does not award it twice.
    if (!Prefs::LoadBadgeUnlocked(kBadge) && IsCloseDefeat(match)) AwardBadge(kBadge);
}

void AwardMatchBadges(const Candidate& match) {
    const int id = match.id;
    const bool won = match.isWin;
    const std::int64_t funds = match.fundsOnGame;
    // These counts are kept by candidate, question and answer in the preferences, not in the match
    // record.
    const auto gave = [id](int question, int answer) { return Prefs::LoadQuizAnalysis(id, question, answer) > 0; };

    // All conditions are worked out before the first badge is awarded, so badge 35 needs badge 34
    // to be unlocked beforehand. Several rows can hold at once: kMuntjac winning with 250,000,000
    // in funds earns both 2 and 23. The upper limits of 7 and 73 include the amount itself.
    const std::pair<int, bool> rules[] = {
        {1, id == kCalicoCat && gave(139, 2)},
        {2, won && id == kMuntjac && funds > 99'999'999},
        {5, id == kLeopardCat && (gave(152, 0) || gave(152, 1) || gave(152, 2))},
        {7, won && id == kBoar && funds <= 30'000'000},
        {8, id == kCalicoCat && Prefs::LoadEventAnalysis(id, 95, 2) > 0},
        {16, BothRivals(match, [](const Competitor& rival) { return !rival.IsInRace(); })},
        {23, funds > 199'999'999 && id != kBoar},
        {24, id == kLeopardCat && gave(45, 1)},
        {26, won && id == kLeopardCat},
        {30, id == kCalicoCat && gave(286, 0)},
        {35, id == kBoar && gave(198, 0) && Prefs::LoadBadgeUnlocked(34)},
        {41, (id == kMuntjac || id == kBoar) && gave(319, 1) && gave(323, 1)},
        {73, won && funds <= 10'000},
    };
    for (const auto& [badge, isMet] : rules) {
        if (isMet) AwardBadge(badge);
    }
}

void AdvanceMatchChallenge(const Candidate& match) {
    const bool won = match.isWin;
    const bool online = match.isOnline;
    // Strict against each rival, so a tie with either one makes the player neither richest nor
    // poorest.
    const bool richest = BothRivals(match, [&](const auto& rival) { return match.fundsOnGame > rival.fundsOnGame; });
    const bool poorest = BothRivals(match, [&](const auto& rival) { return match.fundsOnGame < rival.fundsOnGame; });

    struct Rule {
        int challenge;
        bool isMet;
        // A plain function pointer, so the lambdas in the table must not capture anything.
        void (*effect)();
    };
    // Rows 26 and 27 count wins in a row: a win adds, a loss clears, and a match of the other mode
    // leaves the run untouched. The other rows act only when their condition holds and never take
    // progress back.
    const Rule rules[] = {
        {0, won && !online, Prefs::AddChallenge0CurrentValue},
        {4, won && online, Prefs::AddChallenge4CurrentValue},
        {7, richest, [] { Prefs::SaveChallenge7CurrentValue(true); }},
        {12, !won, Prefs::AddChallenge12CurrentValue},
        {14, match.id == kBoar && match.IsBankrupt && !online, Prefs::AddChallenge14CurrentValue},
        {15, won && poorest, [] { Prefs::SaveChallenge15CurrentValue(true); }},
        {19, match.id == kMuntjac && match.IsBankrupt, Prefs::AddChallenge19CurrentValue},
        {23, !won && online, Prefs::AddChallenge23CurrentValue},
        {24, won && online, Prefs::AddChallenge24CurrentValue},
        {26, online, won ? Prefs::AddChallenge26CurrentValue : Prefs::ClearChallenge26CurrentValue},
        {27, !online, won ? Prefs::AddChallenge27CurrentValue : Prefs::ClearChallenge27CurrentValue},
        {29, !won && !online, Prefs::AddChallenge29CurrentValue},
    };
    for (const Rule& rule : rules) {
        if (rule.challenge == Prefs::LoadChallengeCurrentID() && rule.isMet) rule.effect();
    }
}

}  // namespace tollivar
