// SafeAreaDetection: the per-frame comparison and the event.
#include "screens/SafeAreaDetection.h"

#include <algorithm>

#include "platform/Engine.h"

namespace topten {

// Compares the device's safe area with the last one seen on each update and passes changes to
// subscribers, keeping at most one callback per owner, since subscribing again replaces the
// earlier one.
void SafeAreaEvent::Subscribe(const void* owner, SafeAreaChanged callback) {
    Unsubscribe(owner);
    subscribers_.emplace_back(owner, std::move(callback));
}

void SafeAreaEvent::Unsubscribe(const void* owner) {
    std::erase_if(subscribers_, [owner](const auto& entry) { return entry.first == owner; });
}

void SafeAreaEvent::Raise(const Rect& safeArea) const {
    const auto subscribers = subscribers_;  // a callback may unsubscribe
    for (const auto& [owner, callback] : subscribers) {
        callback(safeArea);
    }
}

void SafeAreaDetection::OnEnable() {
    // Later enables keep the old value, so a change made while the view was disabled is still
    // noticed by the next Update.
    if (!seen_) {
        _safeArea = engine().device().safeArea;
        seen_ = true;
    }
}

void SafeAreaDetection::Update() {
    const Rect area = engine().device().safeArea;
    if (area.x != _safeArea.x || area.y != _safeArea.y || area.width != _safeArea.width ||
        area.height != _safeArea.height) {
        _safeArea = area;
        if (OnSafeAreaChanged.HasSubscribers()) {
            OnSafeAreaChanged.Raise(area);
        }
    }
}

}  // namespace topten
