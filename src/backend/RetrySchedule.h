// RetrySchedule: when to try a failed upload again. The pause starts at 2 s and doubles with
// each failure in a row up to 5 minutes; each pause is drawn within a fifth of that from the
// game's seeded random source, so many players cut off together do not return in step. A
// server's Retry-After is waited out in full (up to an hour).
#pragma once

#include <cstdint>
#include <string>

#include "platform/Random.h"

namespace topten {

class RetrySchedule {
  public:
    static constexpr double kFirstSeconds = 2;
    static constexpr double kLongestSeconds = 300;
    static constexpr double kLongestRetryAfterSeconds = 3600;

    explicit RetrySchedule(std::uint64_t seed = 1) : random_(seed) {}
    void Reseed(std::uint64_t seed) { random_.Reseed(seed); }

    // Seconds to wait after one more failure; `retryAfter` is the reply's Retry-After header
    // (delay seconds or an HTTP date; a date, like none, leaves the pause as it is).
    double AfterFailure(const std::string& retryAfter = "");
    // The next failure starts from the first pause again.
    void Reset() { failuresInARow_ = 0; }
    int failuresInARow() const { return failuresInARow_; }

  private:
    Random random_;
    int failuresInARow_ = 0;
};

// Delay seconds of a Retry-After value ("120"); -1 when it gives none (an HTTP date, or text).
double RetryAfterSeconds(const std::string& value);

}  // namespace topten
