// Limits on how often one client may do something, and the refusal log.
#include "Throttle.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

namespace topten::server {

namespace {

// Tables keyed by client grow with every new client; past this size idle entries go.
constexpr std::size_t kPruneAbove = 10000;
// Serves both as the quiet time between two lines and as the age at which an entry is dropped, so
// pruning never lets a line through early.
constexpr auto kLogInterval = std::chrono::minutes(1);

}  // namespace

RateLimiter::RateLimiter(double rate, std::chrono::seconds period, double burst)
    : perSecond_(rate / static_cast<double>(period.count())),
      burst_(burst),
      pruneAbove_(kPruneAbove) {}

// Time for an empty bucket to earn one token, rounded up: 30 actions per 60 s is 0.5 a second, so
// 2 s; 5 a second gives 0.2, raised to 1.
int RateLimiter::SecondsToWait() const {
    return std::max(1, static_cast<int>(std::ceil(1.0 / perSecond_)));
}

bool RateLimiter::Allow(const std::string& key, SteadyTime now) {
    std::lock_guard lock(mutex_);
    // No timer fills the buckets; each is brought up to date when touched. At 0.5 tokens a second
    // and a burst of 5, a bucket with 3 tokens reaches 5 after 10 s, not 8.
    const auto refill = [&](Bucket& bucket) {
        const std::chrono::duration<double> elapsed = now - bucket.updated;
        bucket.tokens = std::min(burst_, bucket.tokens + elapsed.count() * perSecond_);
        bucket.updated = now;
    };
    if (buckets_.size() > pruneAbove_) {
        for (auto entry = buckets_.begin(); entry != buckets_.end();) {
            refill(entry->second);
            // A full bucket behaves just like a new one, so dropping it loses nothing.
            entry = entry->second.tokens >= burst_ ? buckets_.erase(entry) : std::next(entry);
        }
        // Many keys still drawing on their allowance: the next pruning waits for twice as many.
        pruneAbove_ = std::max(kPruneAbove, 2 * buckets_.size());
    }
    auto [found, added] = buckets_.try_emplace(key, Bucket{burst_, now});
    refill(found->second);
    // Tokens are fractional, so 0.9 still refuses. A refusal costs no token and does not lengthen
    // the wait.
    if (found->second.tokens < 1) {
        return false;
    }
    found->second.tokens -= 1;
    return true;
}

void RefusalLog::Note(const std::string& client, std::string_view what, SteadyTime now) {
    const std::string key = client + " " + std::string(what);
    {
        // Held for the map only and released before the write to stderr, so a slow stream does not
        // block other callers.
        std::lock_guard lock(mutex_);
        if (lastNoted_.size() > kPruneAbove) {
            std::erase_if(lastNoted_,
                          [&](const auto& entry) { return now - entry.second >= kLogInterval; });
        }
        auto [found, added] = lastNoted_.try_emplace(key, now);
        if (!added) {
            if (now - found->second < kLogInterval) {
                return;
            }
            // Moves only when a line is written; moving it on each refusal would silence a client
            // that keeps trying.
            found->second = now;
        }
    }
    std::cerr << "topten-server: refused " << what << " from " << client
              << " (said once a minute)\n";
}

}  // namespace topten::server

namespace topten::server {

ConnectionSlots::ConnectionSlots(std::size_t total, std::size_t perClient)
    : total_(total), perClient_(perClient) {}

ConnectionSlots::Slot::~Slot() {
    if (owner_) {
        owner_->Release(client_);
    }
}

// Clearing the source's owner keeps its destructor from giving the place back a second time. Take
// also relies on this: its temporary dies while mutex_ is held, and Release would lock it again.
ConnectionSlots::Slot::Slot(Slot&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)), client_(std::move(other.client_)) {}

std::optional<ConnectionSlots::Slot> ConnectionSlots::Take(const std::string& client, bool pastCaps,
                                                           bool* full) {
    std::lock_guard lock(mutex_);
    auto& count = perClientOpen_[client];
    const bool totalFull = open_ >= total_;
    const bool clientFull = count >= perClient_;
    if (full) {
        *full = totalFull && !clientFull;
    }
    if ((totalFull || clientFull) && !pastCaps) {
        // The lookup above created an entry for an unknown client; a refused one must not leave it
        // behind.
        if (count == 0) {
            perClientOpen_.erase(client);
        }
        return std::nullopt;
    }
    ++count;
    ++open_;
    return Slot(*this, client);
}

// Relies on the entry Take counted for this slot. The last slot removes it, so the map holds only
// clients with open connections.
void ConnectionSlots::Release(const std::string& client) {
    std::lock_guard lock(mutex_);
    --open_;
    const auto found = perClientOpen_.find(client);
    if (--found->second == 0) {
        perClientOpen_.erase(found);
    }
}

}  // namespace topten::server
