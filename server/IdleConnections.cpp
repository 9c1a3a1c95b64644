// Kept-alive connections waiting for their next request.
#include "IdleConnections.h"

#include <utility>

namespace topten::server {

void IdleConnections::Add(Place& place, Closer close) {
    std::lock_guard lock(mutex_);
    if (place) {
        waiting_.erase(*place);
    }
    waiting_.push_back({std::move(close), &place});
    place = std::prev(waiting_.end());
}

void IdleConnections::Remove(Place& place) {
    std::lock_guard lock(mutex_);
    if (place) {
        waiting_.erase(*place);
        place.reset();
    }
}

bool IdleConnections::CloseLongestIdle() {
    Closer close;
    {
        std::lock_guard lock(mutex_);
        if (waiting_.empty()) {
            return false;
        }
        close = std::move(waiting_.front().close);
        waiting_.front().place->reset();
        waiting_.pop_front();
    }
    close();
    return true;
}

}  // namespace topten::server
