// Wrong passwords counted per key.
#include "FailedAttempts.h"

namespace topten::server {

// Reads the count that Fail keeps. The window runs from the first failure and later ones do not
// extend it: with 5 allowed in 60 s, a fifth failure at second 40 leaves 20 s.
int FailedAttempts::SecondsToWait(const std::string& key, SteadyTime now) {
    const std::lock_guard lock(mutex_);
    const auto found = counts_.find(key);
    if (found == counts_.end() || found->second.failures < allowed_) {
        return 0;
    }
    const auto left = found->second.first + window_ - now;
    if (left <= SteadyTime::duration::zero()) {
        counts_.erase(found);
        return 0;
    }
    // Rounded up, so that 200 ms left gives 1 and not the 0 that means no wait.
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(left).count());
}

void FailedAttempts::Fail(const std::string& key, SteadyTime now) {
    const std::lock_guard lock(mutex_);
    if (counts_.size() > kPruneAbove) {
        Prune(now);
    }
    auto& count = counts_[key];
    // A key just inserted has no failures, so its window starts here too.
    if (count.failures == 0 || now - count.first >= window_) {
        count = {0, now};
    }
    ++count.failures;
}

void FailedAttempts::Forget(const std::string& key) {
    const std::lock_guard lock(mutex_);
    counts_.erase(key);
}

// Expects the caller to hold mutex_, which cannot be locked twice.
void FailedAttempts::Prune(SteadyTime now) {
    std::erase_if(counts_, [&](const auto& entry) { return now - entry.second.first >= window_; });
}

}  // namespace topten::server
