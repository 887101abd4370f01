#pragma once

#include "journeys/Journey.h"
#include "match/rules/AmazingCardManager.h"
#include "state/Quiz.h"

namespace tollivar {

// A journey too long for taps: thousands of matches, drawn, scored, counted and booked by the game's own rules.
// Nothing is given: levels are bought with the tickets earned, and cards come from the packs won.
class Career : public Journey {
protected:
    using Prefs = PlayerPrefsHelper;
    using Goal = std::function<bool()>;
    // How much the player would like to stand like this after an answer.
    using Taste = double (*)(const Contestant&);

    struct Style {
        int candidate;
        Taste taste;
        bool isOnline = false;
        // For an ending too rare to wait for: each match is tried many times over, until chance gives that ending.
        bool (*isLucky)(const Candidate&) = nullptr;
    };

    static double Winning(const Contestant& after);
    static double Losing(const Contestant& after) { return -Winning(after); }
    static double Saving(const Contestant& after) { return static_cast<double>(after.fundsOnGame); }
    static double Wasting(const Contestant& after) { return -Saving(after); }
    static double Scraping(const Contestant& after);
    static double Guessing(const Contestant& after);

    Career() { BePlaying(); }

    // Plays at least one match. Gives false when the goal is still out of reach after an unreasonable number.
    bool PlayUntil(const Style& style, const Goal& isReached);
    // Wins matches with that candidate and spends all they pay on levels.
    bool TrainTo(int candidate, int level);

    // Asked before the taste is: an answer that the player has a reason to give.
    std::function<std::optional<int>(const Quiz&)> preferredAnswer;

private:
    Candidate SetUpMatch(bool isOnline);
    Candidate TryForLuck(Candidate setUp, const Style& style) const;
    void PlayDays(Candidate& match, Taste taste) const;
    void AnswerQuestion(QuizKind kind, Candidate& match, Taste taste) const;
    void PlayCards(Candidate& match) const;

    AmazingCardManager cards_;
};

}  // namespace tollivar
