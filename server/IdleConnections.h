// Kept-alive connections waiting for their next request, longest waiting first, so that a server
// at its cap of connections, in total or for one address, can close the one that has waited
// longest and take a new client in its place, rather than idle connections locking every new
// client out.
#pragma once

#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <string>

namespace topten::server {

class IdleConnections {
  public:
    using Closer = std::function<void()>;  // closes the connection on its own thread

  private:
    struct Waiting;

  public:
    // A connection's place in the queue while it waits; empty otherwise.
    using Place = std::optional<std::list<Waiting>::iterator>;

    // Queues a connection of `client` that begins to wait; `place` must outlive its time in the
    // queue.
    void Add(Place& place, const std::string& client, Closer close);
    void Remove(Place& place);  // it waits no more (nothing when it is not queued)
    // Closes the connection that has waited longest, of `client` when one is named; false when
    // none waits.
    bool CloseLongestIdle(const std::string* client = nullptr);

  private:
    struct Waiting {
        Closer close;
        Place* place;
        const std::string* client;  // the connection's own
    };

    std::mutex mutex_;
    std::list<Waiting> waiting_;  // in the order they began to wait
};

}  // namespace topten::server
