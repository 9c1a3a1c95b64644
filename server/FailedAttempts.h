// Wrong passwords counted per key (an account, an address): after a few within the window, the
// key waits until the window has passed.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

#include "Throttle.h"

namespace topten::server {

class FailedAttempts {
  public:
    FailedAttempts(int allowed, std::chrono::seconds window) : allowed_(allowed), window_(window) {}

    // Whole seconds before `key` may try again; 0 when it may now.
    int SecondsToWait(const std::string& key, SteadyTime now);
    void Fail(const std::string& key, SteadyTime now);
    void Forget(const std::string& key);

  private:
    struct Count {
        int failures = 0;
        SteadyTime first;
    };
    void Prune(SteadyTime now);

    int allowed_;
    std::chrono::seconds window_;
    std::mutex mutex_;
    std::unordered_map<std::string, Count> counts_;
    static constexpr std::size_t kPruneAbove = 10000;
};

}  // namespace topten::server
