// Serialised replies of read-mostly nodes (question data, the language list) with their ETags,
// so that a whole language document is sent from memory. An entry goes as soon as anything is
// written at, under or above its path; a reply read before such a write is never filed after it.
// Requests that miss the same entry together wait for one read rather than each making its own.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace topten::server {

struct CachedReply {
    std::shared_ptr<const std::string> body;  // compact JSON
    std::string etag;
};

class ReplyCache {
  public:
    explicit ReplyCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    // The kept reply of `path`, else the one `read` makes, filed unless a write came meanwhile.
    CachedReply Load(const std::string& path, const std::function<CachedReply()>& read);
    // Called once a write to `path` has committed.
    void Invalidate(const std::string& path);

  private:
    // Files the reply unless a write came since `generation` was taken; the lock is held.
    void File(const std::string& path, std::uint64_t generation, const CachedReply& reply);

    std::size_t maxBytes_;
    std::mutex mutex_;
    std::uint64_t generation_ = 0;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, CachedReply> replies_;
    std::unordered_set<std::string> reading_;  // paths whose reply one request is reading
    std::condition_variable read_;
};

}  // namespace topten::server
