// Random: reproducible from a seed, uniform over small ranges, and within bounds.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/Random.h"

namespace topten {
namespace {

std::vector<int> Draw(Random& random, int count, int lo, int hi) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Range(lo, hi));
    }
    return values;
}

TEST(Random, SameSeedSameSequenceAndReseedStartsOver) {
    Random a(42), b(42), c(43);
    const auto first = Draw(a, 50, 0, 1000);
    EXPECT_EQ(first, Draw(b, 50, 0, 1000));
    EXPECT_NE(first, Draw(c, 50, 0, 1000));
    a.Reseed(42);
    EXPECT_EQ(first, Draw(a, 50, 0, 1000));
}

TEST(Random, FixedSeedGivesTheSameNumbersOnEveryStandardLibrary) {
    // mt19937_64 is fully specified and the mapping is ours; the values come from an independent
    // implementation of the generator. A change here changes every seeded game.
    Random random(1);
    EXPECT_EQ(Draw(random, 8, 0, 10), (std::vector<int>{8, 2, 0, 6, 4, 9, 8, 5}));
}

TEST(Random, UniformOverASmallRangeAndNeverOutside) {
    Random random(7);
    std::map<int, int> counts;
    const int draws = 60000;
    for (int value : Draw(random, draws, -2, 4)) {
        ++counts[value];
    }
    ASSERT_EQ(counts.size(), 6u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 3);
    for (auto [value, count] : counts) {
        EXPECT_NEAR(count, draws / 6, 400) << value;  // ~4.5 standard deviations
    }
}

TEST(Random, EmptyOrInvertedRangeGivesItsMinimumAndWideRangesWork) {
    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int value : Draw(random, 100, INT_MIN, INT_MAX)) {
        EXPECT_LT(value, INT_MAX);
    }
}

}  // namespace
}  // namespace topten
