// Serialised replies of read-mostly nodes (question data, the language list) with their ETags,
// so that a whole language document is sent from memory. An entry goes as soon as anything is
// written at, under or above its path; a reply read before such a write is never filed after it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

namespace topten::server {

struct CachedReply {
    std::shared_ptr<const std::string> body;  // compact JSON
    std::string etag;
};

class ReplyCache {
  public:
    explicit ReplyCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    std::optional<CachedReply> Find(const std::string& path);
    // Taken before the read whose reply may be filed.
    std::uint64_t Generation();
    // Files the reply unless a write came since `generation` was taken.
    void File(const std::string& path, std::uint64_t generation, CachedReply reply);
    // Called once a write to `path` has committed.
    void Invalidate(const std::string& path);

  private:
    std::size_t maxBytes_;
    std::mutex mutex_;
    std::uint64_t generation_ = 0;
    std::size_t bytes_ = 0;
    std::unordered_map<std::string, CachedReply> replies_;
};

}  // namespace topten::server
