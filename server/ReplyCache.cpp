// Serialised replies of read-mostly nodes.
#include "ReplyCache.h"

#include <algorithm>
#include <optional>

namespace topten::server {

namespace {

// What an entry holds beside its texts: its map node, list node, the shared text's control block
// and the allocator's headers, rounded up.
constexpr std::size_t kEntryOverhead = 256;

std::size_t CostOf(const std::string& path, const CachedReply& reply) {
    return kEntryOverhead + path.capacity() + reply.body->capacity() + reply.etag.capacity();
}

// Applies `visit` to the entries of `map` whose keys lie strictly below `path` ("" is the root,
// above everything); they are side by side in the map's order. `visit` returns the next one.
template <class Map, class Visit>
void ForEachBelow(Map& map, const std::string& path, Visit visit) {
    const std::string prefix = path.empty() ? "" : path + "/";
    for (auto entry = map.lower_bound(prefix);
         entry != map.end() && entry->first.starts_with(prefix);) {
        entry = visit(entry);
    }
}

// The paths of the nodes above `path`, the root ("") included.
template <class Visit>
void ForEachAbove(const std::string& path, Visit visit) {
    if (path.empty()) {
        return;
    }
    visit(std::string());
    for (auto slash = path.find('/'); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        visit(path.substr(0, slash));
    }
}

}  // namespace

CachedReply ReplyCache::Load(const std::string& path, const std::function<CachedReply()>& read) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (const auto found = replies_.find(path); found != replies_.end()) {
            used_.splice(used_.begin(), used_, found->second.used);
            return found->second.reply;
        }
        const auto flying = reading_.find(path);
        if (flying == reading_.end()) {
            break;
        }
        // A read that a write overtook only after this request came still answers it: the
        // write was not yet acknowledged when it came. One overtaken before waits for the next.
        const auto flight = flying->second;
        const auto joined = writes_;
        ++waiting_;
        read_.wait(lock, [&] { return flight->done; });
        --waiting_;
        if (flight->reply && joined < flight->staleAt) {
            return *flight->reply;
        }
    }
    const auto flight = std::make_shared<Flight>();
    reading_.emplace(path, flight);
    lock.unlock();
    std::optional<CachedReply> reply;
    try {
        reply = read();
    } catch (...) {
        lock.lock();
        Land(path, *flight);
        throw;
    }
    lock.lock();
    if (flight->staleAt == Flight::kFresh && *reply->body != "null") {
        File(path, *reply);
    }
    flight->reply = reply;
    Land(path, *flight);
    return std::move(*reply);
}

void ReplyCache::Land(const std::string& path, Flight& flight) {
    flight.done = true;
    reading_.erase(path);
    read_.notify_all();
}

std::optional<CachedReply> ReplyCache::Find(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = replies_.find(path);
    if (found == replies_.end()) {
        return std::nullopt;
    }
    used_.splice(used_.begin(), used_, found->second.used);
    return found->second.reply;
}

void ReplyCache::File(const std::string& path, const CachedReply& reply) {
    const auto cost = CostOf(path, reply);
    if (cost > maxBytes_) {
        return;
    }
    while (bytes_ + cost > maxBytes_ && !used_.empty()) {
        Drop(replies_.find(*used_.back()));
    }
    const auto [entry, added] = replies_.try_emplace(path, Entry{reply, cost, {}});
    if (added) {
        bytes_ += cost;
        used_.push_front(&entry->first);
        entry->second.used = used_.begin();
    }
}

void ReplyCache::Drop(Replies::iterator entry) {
    bytes_ -= entry->second.cost;
    used_.erase(entry->second.used);
    replies_.erase(entry);
}

void ReplyCache::StaleReads(const std::string& path, bool below) {
    const auto overtake = [this](Flight& flight) {
        flight.staleAt = std::min(flight.staleAt, writes_);
    };
    if (const auto found = reading_.find(path); found != reading_.end()) {
        overtake(*found->second);
    }
    if (below) {
        ForEachBelow(reading_, path, [&](auto entry) {
            overtake(*entry->second);
            return std::next(entry);
        });
    }
}

void ReplyCache::Invalidate(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++writes_;
    const auto drop = [&](const std::string& node) {
        if (const auto found = replies_.find(node); found != replies_.end()) {
            ++visited_;
            Drop(found);
        }
    };
    drop(path);
    ForEachBelow(replies_, path, [&](auto entry) {
        ++visited_;
        const auto next = std::next(entry);
        Drop(entry);
        return next;
    });
    ForEachAbove(path, [&](const std::string& above) {
        drop(above);
        StaleReads(above, false);
    });
    StaleReads(path, true);
}

std::size_t ReplyCache::Bytes() {
    std::lock_guard lock(mutex_);
    return bytes_;
}

std::size_t ReplyCache::Entries() {
    std::lock_guard lock(mutex_);
    return replies_.size();
}

std::size_t ReplyCache::Waiting() {
    std::lock_guard lock(mutex_);
    return waiting_;
}

std::uint64_t ReplyCache::Visited() {
    std::lock_guard lock(mutex_);
    return visited_;
}

}  // namespace topten::server
