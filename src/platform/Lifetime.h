// Lifetime: lets an object hand callbacks to an SDK that may call them after the object is gone
// (a scene torn down while a load is still with the ad network). A guarded callback does
// nothing once its owner's token has died.
#pragma once

#include <memory>
#include <utility>

namespace topten {

class LifetimeToken {
  public:
    template <class F>
    auto Guard(F callback) const {
        return [alive = std::weak_ptr<const int>(token_),
                callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

  private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace topten
