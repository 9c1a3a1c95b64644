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

std::optional<CachedReply> ReplyCache::Find(const std::string& path) {
    std::lock_guard lock(mutex_);
    const auto found = replies_.find(path);
    if (found == replies_.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::uint64_t ReplyCache::Generation() {
    std::lock_guard lock(mutex_);
    return generation_;
}

void ReplyCache::File(const std::string& path, std::uint64_t generation, CachedReply reply) {
    const std::size_t size = reply.body->size();
    std::lock_guard lock(mutex_);
    if (generation != generation_ || size > maxBytes_) {
        return;
    }
    if (bytes_ + size > maxBytes_) {
        replies_.clear();
        bytes_ = 0;
    }
    const auto [entry, added] = replies_.try_emplace(path, std::move(reply));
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
