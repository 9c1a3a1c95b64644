// SafeAreaDetection: watches the part of the screen the device reports as safe (clear of notches
// and rounded corners) and raises OnSafeAreaChanged, in the same frame, whenever it changes.
//   SafeAreaChanged   - the callback type: the new safe area, in screen pixels, origin bottom-left
//   SafeAreaEvent     - the subscribers, each under an owner that unsubscribes it
// The event is class-level; the scene clears it when it is torn down.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/Device.h"

namespace topten {

using SafeAreaChanged = std::function<void(const Rect& safeArea)>;

class SafeAreaEvent {
  public:
    void Subscribe(const void* owner, SafeAreaChanged callback);
    void Unsubscribe(const void* owner);
    bool HasSubscribers() const { return !subscribers_.empty(); }
    void Raise(const Rect& safeArea) const;
    void Clear() { subscribers_.clear(); }

  private:
    std::vector<std::pair<const void*, SafeAreaChanged>> subscribers_;
};

class SafeAreaDetection : public Behaviour {
  public:
    static inline SafeAreaEvent OnSafeAreaChanged;

    // Takes the safe area of the moment, the first time the view is enabled.
    void OnEnable() override;
    void Update() override;

  private:
    Rect _safeArea;
    bool seen_ = false;
};

}  // namespace topten
