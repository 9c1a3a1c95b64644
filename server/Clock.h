// The wall clock, for token expiry and push-key times.
#pragma once

#include <chrono>
#include <cstdint>

namespace topten::server {

inline std::int64_t NowMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace topten::server
