// Serialised replies of read-mostly nodes (question data, the language list) with their ETags,
// so that a whole language document is sent from memory. An entry goes as soon as anything is
// written at, under or above its path; a reply read before such a write is never filed after it.
// Requests that miss the same entry together wait for one read rather than each making its own;
// a write that overtakes that read sends only the requests that came after it to the next one.
//
// Every entry counts its path, its texts and its bookkeeping against the budget, and the least
// recently used go first when a new one needs room. Entries are ordered by path, so that a write
// visits only the entries at, under and above the node it wrote.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace topten::server {

struct CachedReply {
    std::shared_ptr<const std::string> body;  // compact JSON
    std::string etag;
};

class ReplyCache {
  public:
    explicit ReplyCache(std::size_t maxBytes) : maxBytes_(maxBytes) {}

    // The kept reply of `path`, else the one `read` makes, filed unless a write came meanwhile
    // or the node is missing (a "null" reply is never kept).
    CachedReply Load(const std::string& path, const std::function<CachedReply()>& read);
    // The kept reply of `path`, if any, without reading.
    std::optional<CachedReply> Find(const std::string& path);
    // Called once a write to `path` has committed.
    void Invalidate(const std::string& path);

    // What the entries cost, as counted against the budget.
    std::size_t Bytes();
    std::size_t Entries();
    // Requests waiting for another's read of their path.
    std::size_t Waiting();
    // Entries the invalidations have looked at so far.
    std::uint64_t Visited();

  private:
    struct Entry {
        CachedReply reply;
        std::size_t cost = 0;
        std::list<const std::string*>::iterator used;  // its place in the order of use
    };
    using Replies = std::map<std::string, Entry>;

    // One read of a path in hand, shared by the requests that wait for it.
    struct Flight {
        static constexpr std::uint64_t kFresh = UINT64_MAX;
        std::optional<CachedReply> reply;  // none when the read failed
        bool done = false;
        std::uint64_t staleAt = kFresh;  // the count of writes when one first overtook it
    };

    void File(const std::string& path, const CachedReply& reply);
    // Ends `flight`, waking the requests that wait for it.
    void Land(const std::string& path, Flight& flight);
    void Drop(Replies::iterator entry);
    // Marks the reads in hand of `path` as stale; `below` for those under it too.
    void StaleReads(const std::string& path, bool below);

    std::size_t maxBytes_;
    std::mutex mutex_;
    std::size_t bytes_ = 0;
    std::uint64_t visited_ = 0;
    Replies replies_;
    std::list<const std::string*> used_;  // the entries' paths, most recently used first
    std::uint64_t writes_ = 0;            // invalidations so far
    std::size_t waiting_ = 0;             // requests waiting for another's read
    // Paths whose reply one request is reading.
    std::map<std::string, std::shared_ptr<Flight>> reading_;
    std::condition_variable read_;
};

}  // namespace topten::server
