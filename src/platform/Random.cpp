// Random: uniform integers by rejection sampling over the 64-bit generator, so the result does
// not depend on the standard library's distributions.
#include "platform/Random.h"

namespace topten {

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) -
                                                 static_cast<std::int64_t>(minInclusive));
    // Values below 2^64 mod span would make the low results more likely; draw again.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = generator_();
    while (draw < threshold) {
        draw = generator_();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(draw % span));
}

}  // namespace topten
