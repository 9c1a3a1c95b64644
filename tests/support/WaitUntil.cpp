// WaitUntil: the bounded check loop.
#include "support/WaitUntil.h"

#include <thread>

namespace topten::test {

// Asks `done` before looking at the clock, so a condition that already holds succeeds even with a
// limit of zero, while the overload below only turns its pause into a sleep for `between`.
bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               const std::function<void()>& between) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        between();
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit,
               std::chrono::milliseconds pause) {
    return WaitUntil(done, limit, [pause] { std::this_thread::sleep_for(pause); });
}

}  // namespace topten::test
