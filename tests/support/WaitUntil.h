// WaitUntil: checking a condition again and again until it holds or time runs out, so that no
// test waits for ever on something that never happens.
#pragma once

#include <chrono>
#include <functional>

namespace topten::test {

// Checks `done` until it holds or `limit` of real time has passed, running `between` after each
// check that failed; true when `done` held.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               const std::function<void()>& between);

// The same with a pause of `pause` between the checks.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds pause = std::chrono::milliseconds(1));

}  // namespace topten::test
