// Serialised replies of read-mostly nodes.
#include "ReplyCache.h"

namespace topten::server {

namespace {

// Whether `inner` is `outer` or lies below it ("" is the root, above everything).
bool IsAtOrBelow(const std::string& inner, const std::string& outer) {
    return outer.empty() || inner == outer ||
           (inner.size() > outer.size() && inner.starts_with(outer) && inner[outer.size()] == '/');
}

}  // namespace

CachedReply ReplyCache::Load(const std::string& path, const std::function<CachedReply()>& read) {
    std::unique_lock lock(mutex_);
    read_.wait(lock, [&] { return replies_.contains(path) || !reading_.contains(path); });
    if (const auto found = replies_.find(path); found != replies_.end()) {
        return found->second;
    }
    // A reply read after a write that came meanwhile is only handed to its own request; the
    // others waiting then read again.
    reading_.insert(path);
    const auto generation = generation_;
    lock.unlock();
    std::optional<CachedReply> reply;
    try {
        reply = read();
    } catch (...) {
        lock.lock();
        reading_.erase(path);
        read_.notify_all();
        throw;
    }
    lock.lock();
    reading_.erase(path);
    File(path, generation, *reply);
    read_.notify_all();
    return std::move(*reply);
}

void ReplyCache::File(const std::string& path, std::uint64_t generation, const CachedReply& reply) {
    const std::size_t size = reply.body->size();
    if (generation != generation_ || size > maxBytes_) {
        return;
    }
    if (bytes_ + size > maxBytes_) {
        replies_.clear();
        bytes_ = 0;
    }
    const auto [entry, added] = replies_.try_emplace(path, reply);
    if (added) {
        bytes_ += size;
    }
}

void ReplyCache::Invalidate(const std::string& path) {
    std::lock_guard lock(mutex_);
    ++generation_;
    std::erase_if(replies_, [&](const auto& entry) {
        const bool gone = IsAtOrBelow(entry.first, path) || IsAtOrBelow(path, entry.first);
        if (gone) {
            bytes_ -= entry.second.body->size();
        }
        return gone;
    });
}

}  // namespace topten::server
