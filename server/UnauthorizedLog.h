// UnauthorizedLog: how many requests were answered 401, told in the log once a minute, so that an
// operator sees players locked out (a changed signing secret, a restore without it) rather than
// finding out from their complaints. The count is told with the first 401 after its minute.
#pragma once

#include <chrono>
#include <cstdint>
#include <mutex>
#include <ostream>

#include "Http.h"

namespace topten::server {

class UnauthorizedLog {
  public:
    using Clock = std::chrono::steady_clock;

    explicit UnauthorizedLog(std::ostream& out) : out_(out) {}

    // Counts the reply when it is a 401.
    void Note(const HttpResponse& reply, Clock::time_point now = Clock::now());

  private:
    std::ostream& out_;
    std::mutex mutex_;
    Clock::time_point windowStart_{};
    std::int64_t count_ = 0;
};

}  // namespace topten::server
