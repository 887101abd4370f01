#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace tollivar {

// Serves real connections and steps the clock, at a few times real speed, until the condition holds.
// False when patience runs out first.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::seconds patience = std::chrono::seconds(60));

// Runs an asynchronous call to its end: Await<bool>([&](auto done) { api.AddCheerPoints(7, 5, done); }).
template <class Result, class Call>
Result Await(Call call) {
    const auto result = std::make_shared<std::optional<Result>>();
    call([result](const Result& value) { result->emplace(value); });
    if (result->has_value()) throw std::logic_error("The call answered before it returned");
    if (!PumpUntil([&result] { return result->has_value(); })) throw std::runtime_error("The call never answered");
    return **result;
}

}  // namespace tollivar
