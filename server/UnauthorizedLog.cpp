// UnauthorizedLog: a count of 401 replies per minute.
#include "UnauthorizedLog.h"

namespace topten::server {

namespace {

constexpr auto kWindow = std::chrono::minutes(1);
constexpr int kUnauthorized = 401;

}  // namespace

void UnauthorizedLog::Note(const HttpResponse& reply, Clock::time_point now) {
    if (reply.status != kUnauthorized) {
        return;
    }
    std::lock_guard lock(mutex_);
    // Tested before this reply is counted, so it opens the next window. With 401s at 0, 10 and 75
    // s, the third writes "2 requests" and leaves the count at 1. Without a later 401, nothing is
    // written.
    if (count_ > 0 && now - windowStart_ >= kWindow) {
        out_ << "topten-server: answered " << count_ << " request" << (count_ == 1 ? "" : "s")
             << " with 401 in the last minute (no token, an expired or foreign one, or access "
                "refused)"
             << std::endl;
        count_ = 0;
    }
    if (count_ == 0) {
        windowStart_ = now;
    }
    ++count_;
}

}  // namespace topten::server
