#pragma once

#include <array>

#include "state/Candidate.h"

namespace tollivar {

// The head start that a place in the cheer ranking gives in every match.
struct CheerBonus {
    ValueType supporter = ValueType::None;
    ValueType voterate = ValueType::None;
    ValueType funds = ValueType::None;

    constexpr CandidateValueItem Amounts() const {
        return {.Supporter = AmountOf(supporter, 750'000, 1'250'000),
                .Funds = AmountOf(funds, 10'000'000, 20'000'000),
                .Voterate = AmountOf(voterate, 0.04f, 0.075f)};
    }

private:
    template <class Amount>
    static constexpr Amount AmountOf(ValueType level, Amount small, Amount large) {
        return level == ValueType::AddSmall ? small : level == ValueType::AddLarge ? large : Amount();
    }
};

// First place first. The places below get nothing.
inline constexpr std::array<CheerBonus, 3> kCheerBonuses{{
    {.supporter = ValueType::AddLarge, .funds = ValueType::AddSmall},
    {.supporter = ValueType::AddSmall, .voterate = ValueType::AddLarge},
    {.supporter = ValueType::AddSmall},
}};

}  // namespace tollivar
