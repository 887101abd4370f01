#pragma once

#include <functional>

namespace tollivar {

// Runs the work in a child process, so that a hang or a signal fails the test instead of stopping the tests: whether
// it returned true within a few seconds. What the child checks must be in what it returns, as its own failures are
// not the test's.
bool SucceedsInTime(const std::function<bool()>& work);

}  // namespace tollivar
