// Child keys for POST, time-ordered.
#include "PushKeys.h"

#include <algorithm>
#include <string_view>

#include "Crypto.h"

namespace topten::server {

namespace {

constexpr std::string_view kAlphabet =
    "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";

}  // namespace

std::string PushKeys::Next(std::int64_t nowMilliseconds) {
    std::lock_guard lock(mutex_);
    // A clock that steps back keeps the last time, so keys still ascend.
    const std::int64_t now = std::max(nowMilliseconds, lastTime_);
    if (now == lastTime_) {
        // Same millisecond: count the random part up by one.
        for (auto digit = random_.rbegin(); digit != random_.rend(); ++digit) {
            *digit = (*digit + 1) % 64;
            if (*digit != 0) {
                break;
            }
        }
    } else {
        const std::string bytes = RandomBytes(random_.size());
        for (std::size_t i = 0; i < random_.size(); ++i) {
            random_[i] = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) % 64 : 0;
        }
        lastTime_ = now;
    }
    std::string key(8, '-');
    std::int64_t time = now;
    for (auto slot = key.rbegin(); slot != key.rend(); ++slot) {
        *slot = kAlphabet[static_cast<std::size_t>(time % 64)];
        time /= 64;
    }
    for (const int digit : random_) {
        key += kAlphabet[static_cast<std::size_t>(digit)];
    }
    return key;
}

}  // namespace topten::server
