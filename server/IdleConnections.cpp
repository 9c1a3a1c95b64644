// Kept-alive connections waiting for their next request.
#include "IdleConnections.h"

#include <algorithm>
#include <utility>

namespace topten::server {

void IdleConnections::Add(Place& place, const std::string& client, Closer close) {
    std::lock_guard lock(mutex_);
    if (place) {
        waiting_.erase(*place);
    }
    waiting_.push_back({std::move(close), &place, &client});
    place = std::prev(waiting_.end());
}

void IdleConnections::Remove(Place& place) {
    std::lock_guard lock(mutex_);
    if (place) {
        waiting_.erase(*place);
        place.reset();
    }
}

bool IdleConnections::CloseLongestIdle(const std::string* client) {
    Closer close;
    {
        std::lock_guard lock(mutex_);
        // No more than the cap of connections wait, so the search for a client's stays short.
        const auto longest = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) {
            return !client || *w.client == *client;
        });
        if (longest == waiting_.end()) {
            return false;
        }
        close = std::move(longest->close);
        longest->place->reset();
        waiting_.erase(longest);
    }
    close();
    return true;
}

}  // namespace topten::server
