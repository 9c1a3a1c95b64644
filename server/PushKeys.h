// Child keys for POST: 8 characters of the millisecond time and 12 random ones, in an alphabet
// whose byte order is its value order, so keys sort in the order they were made.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

namespace topten::server {

class PushKeys {
  public:
    std::string Next(std::int64_t nowMilliseconds);

  private:
    std::mutex mutex_;
    std::int64_t lastTime_ = 0;
    std::array<int, 12> random_{};
};

}  // namespace topten::server
