// Limits on how often one client may do something, and a log of refusals that says each kind once
// per client and minute, so that an attack cannot flood the log.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace topten::server {

using SteadyTime = std::chrono::steady_clock::time_point;

// A token bucket per key: `rate` actions per `period`, with bursts of up to `burst`.
class RateLimiter {
  public:
    RateLimiter(double rate, std::chrono::seconds period, double burst);

    bool Allow(const std::string& key, SteadyTime now);
    // Whole seconds after which a refused key has a token again.
    int SecondsToWait() const;

  private:
    struct Bucket {
        double tokens;
        SteadyTime updated;
    };

    double perSecond_;
    double burst_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t pruneAbove_;  // grows with the keys in use, so pruning stays rare
};

class RefusalLog {
  public:
    // Writes "refused WHAT from CLIENT" to stderr unless it did so for both within the minute.
    void Note(const std::string& client, std::string_view what, SteadyTime now);

  private:
    std::mutex mutex_;
    std::unordered_map<std::string, SteadyTime> lastNoted_;
};

}  // namespace topten::server

namespace topten::server {

// Open connections, in total and per client address.
class ConnectionSlots {
  public:
    ConnectionSlots(std::size_t total, std::size_t perClient);

    // Holds one connection's place until it is destroyed.
    class Slot {
      public:
        Slot(ConnectionSlots& owner, std::string client) : owner_(&owner), client_(client) {}
        ~Slot();
        Slot(Slot&& other) noexcept;
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        Slot& operator=(Slot&&) = delete;

      private:
        ConnectionSlots* owner_;
        std::string client_;
    };

    // Nothing when the server or that client already holds its most connections; `full` tells
    // whether the total was what refused it. `pastCaps` takes a place beyond the caps, for a
    // connection another is closed for.
    std::optional<Slot> Take(const std::string& client, bool pastCaps = false,
                             bool* full = nullptr);

  private:
    void Release(const std::string& client);

    std::size_t total_;
    std::size_t perClient_;
    std::mutex mutex_;
    std::size_t open_ = 0;
    std::unordered_map<std::string, std::size_t> perClientOpen_;
};

}  // namespace topten::server
