// TokenKeeper: when the id token is renewed.
#include "backend/TokenKeeper.h"

#include <algorithm>
#include <charconv>

namespace topten {

namespace {

// Five minutes ahead, or a fifth of a short lifetime.
constexpr double kLongestMarginSeconds = 300;

}  // namespace

void TokenKeeper::Issued(double now, std::string_view expiresIn) {
    long long seconds = 0;
    const auto [end, problem] =
        std::from_chars(expiresIn.data(), expiresIn.data() + expiresIn.size(), seconds);
    if (expiresIn.empty() || problem != std::errc{} || end != expiresIn.data() + expiresIn.size() ||
        seconds <= 0) {
        renewAt_.reset();
        return;
    }
    const auto lifetime = static_cast<double>(seconds);
    renewAt_ = now + lifetime - std::min(kLongestMarginSeconds, lifetime / 5);
}

}  // namespace topten
