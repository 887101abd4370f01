#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "state/ValueType.h"

namespace tollivar {

// What values are worth in tickets, both as a match's reward and as a level's price: every 20 of funds count as one
// supporter, and 10,000 votes make a ticket.
inline constexpr int kFundsPerSupporter = 20;
inline constexpr int kVotesPerTicket = 10'000;

// What the player's candidate and a rival have in common, so that one rule or one row of a screen serves all three.
// A vote rate is a fraction: 0.5 is 50 %.
struct Contestant {
    int id = 0;  // the candidate played
    int level = 1;
    int win = 0;
    int lose = 0;

    // Between matches.
    std::int64_t supporter = 0;
    std::int64_t funds = 0;
    float voterate = 0;

    // In the match.
    std::int64_t supporterOnGame = 0;
    std::int64_t fundsOnGame = 0;
    float voterateOnGame = 0;
    bool isWin = false;
    bool IsOut = false;
    bool IsBankrupt = false;
    ValueType supporterRootingFor = ValueType::None;
    ValueType fundsRootingFor = ValueType::None;
    ValueType voterateRootingFor = ValueType::None;
    int AmazingCardCount = 0;  // still to be opened in this match

    bool IsInRace() const { return !IsOut && !IsBankrupt; }
    bool operator==(const Contestant&) const = default;
};

// One rival of a match.
struct Competitor : Contestant {
    int AreaTag = 0;  // the two tags are set for online rivals only
    int AgeTag = 0;
    QString VSID;
    QString nickname;
    int AmazingCardUsed = 0;

    bool operator==(const Competitor&) const = default;
};

// The saved state of one candidate, with the whole of its latest match.
struct Candidate : Contestant {
    static constexpr int kRivalCount = 2;

    bool isLock = false;
    int onlinewin = 0;
    int onlinelose = 0;

    // What the next level adds, and its price in tickets.
    std::int64_t supporter_NextUpgrade = 0;
    std::int64_t funds_NextUpgrade = 0;
    float voterate_NextUpgrade = 0;
    int price_NextUpgrade = 0;

    bool isOnline = false;
    bool isGameStart = false;  // a match is in progress
    int remainingNumberofDays = 0;
    std::vector<Competitor> CompetitorArray;  // empty before the first match
    std::vector<int> NormalQuizArray;         // question ids, one a day
    std::vector<int> EventQuizArray;
    int EventDays = 0;                                      // since the last event question
    std::vector<int> NormalQuizForMassSelectionUnlockList;  // answered in this match, in order
    std::vector<int> EventQuizForMassSelectionUnlockList;

    bool operator==(const Candidate&) const = default;
};

// What one level adds, or the values that a price is worked out from.
struct CandidateValueItem {
    std::int64_t Supporter = 0;
    std::int64_t Funds = 0;
    float Voterate = 0;
};

// A cached public profile of another player.
struct OpponentEntityForPlayerPrefs {
    QString UDID;
    QString Name;
    int AgeTag = 0;
    int RegionTag = 0;

    bool operator==(const OpponentEntityForPlayerPrefs&) const = default;
};

// Lets the opponent cache be stored as one JSON object.
struct WrappingClass {
    std::vector<OpponentEntityForPlayerPrefs> Inventory;
};

// An online opponent, built from a cached profile.
struct MemberItem {
    QString Name;
    int AgeTag = 0;
    int RegionTag = 0;
    float Win = 0;
    float Lose = 0;
    int Level = 1;
    int SelectedCandidateID = 0;
    int AmazingCardCount = 0;  // the most cards it may hold in the match
};

}  // namespace tollivar
