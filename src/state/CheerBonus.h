/*
 * Sets the extra supporters, funds and voterate that the first three places of the cheer ranking
 * start a match with. A place is a row of three levels, and Amounts() turns a row into the numbers
 * that the match setup adds to a contestant's in-game values.
 */
#pragma once

#include <array>

#include "state/Candidate.h"

namespace tollivar {

// The head start that a place in the cheer ranking gives in every match.
struct CheerBonus {
    // The rows of kCheerBonuses fill these by position: supporter, voterate, funds. The three
    // share one type, so a swapped pair still compiles.
    ValueType supporter = ValueType::None;
    ValueType voterate = ValueType::None;
    ValueType funds = ValueType::None;

    // First place holds AddLarge, None and AddSmall, which gives 1,250,000 supporters, no voterate
    // and 10,000,000 funds.
    constexpr CandidateValueItem Amounts() const {
        return {.Supporter = AmountOf(supporter, 750'000, 1'250'000),
                .Funds = AmountOf(funds, 10'000'000, 20'000'000),
                .Voterate = AmountOf(voterate, 0.04f, 0.075f)};
    }

private:
    template <class Amount>
    static constexpr Amount AmountOf(ValueType level, Amount small, Amount large) {
        // A level other than the two Add ones falls through to Amount(), which is zero.
        return level == ValueType::AddSmall ? small : level == ValueType::AddLarge ? large : Amount();
    }
};

inline constexpr ValueType FirstPlace_Supporter_BounsValueType = ValueType::AddLarge;
inline constexpr ValueType FirstPlace_Voterate_BounsValueType = ValueType::None;
inline constexpr ValueType FirstPlace_Funds_BounsValueType = ValueType::AddSmall;
inline constexpr ValueType SecondPlace_Supporter_BounsValueType = ValueType::AddSmall;
inline constexpr ValueType SecondPlace_Voterate_BounsValueType = ValueType::AddLarge;
inline constexpr ValueType SecondPlace_Funds_BounsValueType = ValueType::None;
inline constexpr ValueType ThirdPlace_Supporter_BounsValueType = ValueType::AddSmall;
inline constexpr ValueType ThirdPlace_Voterate_BounsValueType = ValueType::None;
inline constexpr ValueType ThirdPlace_Funds_BounsValueType = ValueType::None;

// First place first. The places below get nothing.
inline constexpr std::array<CheerBonus, 3> kCheerBonuses{{
    {FirstPlace_Supporter_BounsValueType, FirstPlace_Voterate_BounsValueType, FirstPlace_Funds_BounsValueType},
    {SecondPlace_Supporter_BounsValueType, SecondPlace_Voterate_BounsValueType, SecondPlace_Funds_BounsValueType},
    {ThirdPlace_Supporter_BounsValueType, ThirdPlace_Voterate_BounsValueType, ThirdPlace_Funds_BounsValueType},
}};

}  // namespace tollivar
