// Random: the game's seedable source of random integers. The mapping from the generator's output
// to a range is our own (rejection sampling), so a seed gives the same sequence everywhere.
#pragma once

#include <cstdint>
#include <random>

namespace topten {

class Random {
  public:
    explicit Random(std::uint64_t seed = 1) : generator_(seed) {}

    void Reseed(std::uint64_t seed) { generator_.seed(seed); }
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);

  private:
    std::mt19937_64 generator_;
};

}  // namespace topten
