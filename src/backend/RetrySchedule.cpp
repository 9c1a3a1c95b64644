// RetrySchedule: doubling pauses with jitter, and Retry-After's delay seconds.
#include "backend/RetrySchedule.h"

#include <algorithm>
#include <cctype>

namespace topten {

// Each call counts one more failure, so it must be made once per failed upload.
double RetrySchedule::AfterFailure(const std::string& retryAfter) {
    ++failuresInARow_;
    double pause = kFirstSeconds;
    // One doubling fewer than the failures in a row: the first waits 2 s, the eighth 256 s, and
    // the ninth reaches 512 s and is cut to 300 s. Stopping at the limit keeps a long run of
    // failures from growing the number without end.
    for (int i = 1; i < failuresInARow_ && pause < kLongestSeconds; ++i) {
        pause *= 2;
    }
    pause = std::min(pause, kLongestSeconds);
    // Within a fifth either way, in thousandths.
    const double jitter = random_.Range(-200, 201) / 1000.0;
    // Cut again because the jitter could lift a pause already at the limit above it; there it only
    // shortens, down to 240 s.
    pause = std::min(pause * (1 + jitter), kLongestSeconds);
    const double asked = RetryAfterSeconds(retryAfter);
    // The header can lengthen the pause but not shorten it; the -1 that stands for none loses to
    // any pause.
    return std::max(pause, std::min(asked, kLongestRetryAfterSeconds));
}

double RetryAfterSeconds(const std::string& value) {
    // Only one to nine digits pass, so stod cannot throw; a sign, a fraction or a space gives -1.
    if (value.empty() || value.size() > 9 ||
        !std::all_of(value.begin(), value.end(),
                     [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return -1;
    }
    return std::stod(value);
}

}  // namespace topten
